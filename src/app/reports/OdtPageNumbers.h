#pragma once
// The toolkit's OpenDocument writer stores the text and its tables but no page
// style: a word processor then shows the report on its default page without
// page numbers. This adds the page style to the package the writer made.

#include <QByteArray>
#include <optional>

namespace hpcapp::reports {

// The same package with a styles.xml (listed in its manifest) whose default
// page is A4 with the PDF's margins and the page number in its footer. Nothing
// when the package is not one the toolkit writes (no mimetype first, no
// manifest, a page style of its own, members this code cannot read).
std::optional<QByteArray> withPageNumbers(const QByteArray& odt);

// One member of a zip package (an OpenDocument file, a workbook), uncompressed;
// nothing when the package cannot be read or has no such member.
std::optional<QByteArray> packageMember(const QByteArray& package, const QByteArray& name);

} // namespace hpcapp::reports
