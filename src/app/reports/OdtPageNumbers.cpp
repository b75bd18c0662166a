/*
 * Reads a zip package (the OpenDocument text the toolkit writes), lets callers take one member out
 * uncompressed, and rewrites the package with a page style added. readMembers walks the end
 * record, the central directory and each local header into a list of Member values whose data
 * stays as stored. uncompressed inflates one of them. withPageNumbers edits that list: it replaces
 * the manifest with a stored copy, appends a stored styles.xml, and hands the list to written.
 * Only the two new members are compressed anew; every other member is copied byte for byte, so its
 * CRC and sizes stay valid.
 */
#include "app/reports/OdtPageNumbers.h"

#include <zlib.h>

#include <QDataStream>
#include <QIODevice>
#include <QList>

namespace hpcapp::reports {

namespace {

// Zip record signatures as little-endian 32-bit words. kEndOfDirectorySize is the fixed part of
// the end record, without its comment.
constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kCentralHeader = 0x02014b50;
constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr int kEndOfDirectorySize = 22;
constexpr quint16 kStored = 0, kDeflated = 8;
constexpr quint16 kUtf8Names = 0x0800;
constexpr quint16 kVersion = 20;

// One member of the package as stored: its data stays compressed as it was.
struct Member {
    QByteArray name;
    // Zip compression method code: 0 stored, 8 deflated; uncompressed handles no other.
    quint16 method = kStored;
    quint16 time = 0, date = 0;
    quint32 crc = 0;
    // Length after inflating; for a stored member it equals data.size().
    quint32 size = 0; // uncompressed
    QByteArray data; // as stored
};

// Little-endian reads with no bounds check: callers first make sure that 2 or 4 bytes exist at
// `at`.
quint16 u16(const QByteArray& b, qsizetype at)
{
    return static_cast<quint16>(static_cast<quint8>(b[at]) | static_cast<quint8>(b[at + 1]) << 8);
}

quint32 u32(const QByteArray& b, qsizetype at)
{
    return static_cast<quint32>(u16(b, at)) | static_cast<quint32>(u16(b, at + 2)) << 16;
}

// The members in the order of the central directory, or nothing for a package
// this code does not read (an archive spanning disks, a member past the end).
std::optional<QList<Member>> readMembers(const QByteArray& zip)
{
    // Same bytes as kEndOfDirectory in file order. The last occurrence is taken because the end
    // record sits at the tail, behind the directory.
    const qsizetype end = zip.lastIndexOf(QByteArray::fromHex("504b0506"));
    if (end < 0 || end + kEndOfDirectorySize > zip.size()) return std::nullopt;
    // Offset 10 of the end record holds the total number of entries, and offset 16 holds where the
    // central directory starts.
    const quint16 count = u16(zip, end + 10);
    qsizetype at = u32(zip, end + 16);
    QList<Member> members;
    for (quint16 i = 0; i < count; ++i) {
        // 46 is the fixed size of a central directory entry; its name, extra field and comment
        // follow it, which gives `next`.
        if (at + 46 > zip.size() || u32(zip, at) != kCentralHeader) return std::nullopt;
        Member m;
        m.method = u16(zip, at + 10);
        m.time = u16(zip, at + 12);
        m.date = u16(zip, at + 14);
        m.crc = u32(zip, at + 16);
        const quint32 stored = u32(zip, at + 20);
        m.size = u32(zip, at + 24);
        const quint16 nameLength = u16(zip, at + 28);
        const qsizetype next = at + 46 + nameLength + u16(zip, at + 30) + u16(zip, at + 32);
        m.name = zip.mid(at + 46, nameLength);
        // The data's position comes from the local header, not the central entry. The local header
        // is 30 bytes plus its own name and extra lengths, which may differ from the central ones.
        const qsizetype local = u32(zip, at + 42);
        if (local + 30 > zip.size() || u32(zip, local) != kLocalHeader) return std::nullopt;
        const qsizetype data = local + 30 + u16(zip, local + 26) + u16(zip, local + 28);
        // The stored (compressed) size bounds the slice, so a truncated package is refused rather
        // than read short.
        if (data + stored > zip.size()) return std::nullopt;
        m.data = zip.mid(data, stored);
        members.push_back(std::move(m));
        at = next;
    }
    return members;
}

std::optional<QByteArray> uncompressed(const Member& m)
{
    // Stored data is returned as is; any method other than 8 is refused.
    if (m.method == kStored) return m.data;
    if (m.method != kDeflated) return std::nullopt;
    // The output buffer is sized from the recorded uncompressed size, so one inflate call with
    // Z_FINISH must finish the stream exactly.
    QByteArray out(static_cast<qsizetype>(m.size), '\0');
    z_stream z{};
    // Negative window bits select raw deflate, which is how zip members are stored: no zlib header
    // or trailer.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m.data.constData()));
    z.avail_in = static_cast<uInt>(m.data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    // A stream that ends early or inflates to a different length than recorded is treated as
    // unreadable.
    if (status != Z_STREAM_END || z.total_out != m.size) return std::nullopt;
    return out;
}

// Builds an uncompressed member (method keeps its default, kStored), so size and data length are
// the same.
Member storedMember(const QByteArray& name, const QByteArray& content, quint16 time, quint16 date)
{
    Member m;
    m.name = name;
    m.time = time;
    m.date = date;
    // crc32(0, nullptr, 0) yields zlib's initial CRC value, and the content's checksum is then
    // computed from that.
    m.crc = static_cast<quint32>(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(content.constData()),
                                       static_cast<uInt>(content.size())));
    m.size = static_cast<quint32>(content.size());
    m.data = content;
    return m;
}

// Builds the whole package in one pass: each local header, name and data goes into `zip`, and the
// matching central entry goes into `directory` with the local header's offset. The directory and
// the end record are appended at the end. Members keep their list order, so mimetype stays first.
QByteArray written(const QList<Member>& members)
{
    QByteArray zip, directory;
    QDataStream out(&zip, QIODevice::WriteOnly), dir(&directory, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    dir.setByteOrder(QDataStream::LittleEndian);
    for (const Member& m : members) {
        const auto offset = static_cast<quint32>(zip.size());
        const auto stored = static_cast<quint32>(m.data.size());
        const auto nameLength = static_cast<quint16>(m.name.size());
        // Bit 0x0800 marks names as UTF-8. The trailing zero is the extra field length.
        out << kLocalHeader << kVersion << kUtf8Names << m.method << m.time << m.date << m.crc << stored << m.size
            << nameLength << quint16(0);
        out.writeRawData(m.name.constData(), m.name.size());
        out.writeRawData(m.data.constData(), m.data.size());
        // After the name length come four 16-bit zeros (extra, comment, start disk, internal
        // attributes), then a 32-bit zero for the external attributes.
        dir << kCentralHeader << kVersion << kVersion << kUtf8Names << m.method << m.time << m.date << m.crc << stored
            << m.size << nameLength << quint16(0) << quint16(0) << quint16(0) << quint16(0) << quint32(0) << offset;
        dir.writeRawData(m.name.constData(), m.name.size());
    }
    const auto directoryOffset = static_cast<quint32>(zip.size());
    out.writeRawData(directory.constData(), directory.size());
    const auto count = static_cast<quint16>(members.size());
    // Single-disk archive: both disk numbers are 0, the entry count is written twice (this disk
    // and total), and the comment is empty.
    out << kEndOfDirectory << quint16(0) << quint16(0) << count << count << static_cast<quint32>(directory.size())
        << directoryOffset << quint16(0);
    return zip;
}

// An A4 page with the margins of the PDF (2 cm, the bottom one shared with the
// footer) and the page number at the bottom right, as the PDF has it.
const char* const kStyles = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-styles xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.2">
 <office:automatic-styles>
  <style:page-layout style:name="pm1">
   <style:page-layout-properties fo:page-width="210mm" fo:page-height="297mm" style:print-orientation="portrait" fo:margin-top="20mm" fo:margin-bottom="10mm" fo:margin-left="20mm" fo:margin-right="20mm"/>
   <style:footer-style>
    <style:header-footer-properties fo:min-height="0mm" fo:margin-top="5mm"/>
   </style:footer-style>
  </style:page-layout>
  <style:style style:name="MP1" style:family="paragraph">
   <style:paragraph-properties fo:text-align="end"/>
   <style:text-properties fo:font-family="Times New Roman" fo:font-size="10pt"/>
  </style:style>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="pm1">
   <style:footer>
    <text:p text:style-name="MP1"><text:page-number text:select-page="current">1</text:page-number></text:p>
   </style:footer>
  </style:master-page>
 </office:master-styles>
</office:document-styles>
)";

// The manifest line that declares styles.xml; it is inserted just before the manifest's closing
// tag.
const char* const kStylesEntry =
    R"( <manifest:file-entry manifest:media-type="text/xml" manifest:full-path="styles.xml"/>
)";

} // namespace

// Names are compared byte for byte; the first match in directory order is returned.
std::optional<QByteArray> packageMember(const QByteArray& package, const QByteArray& name)
{
    const std::optional<QList<Member>> members = readMembers(package);
    if (!members) return std::nullopt;
    for (const Member& m : *members)
        if (m.name == name) return uncompressed(m);
    return std::nullopt;
}

std::optional<QByteArray> withPageNumbers(const QByteArray& odt)
{
    std::optional<QList<Member>> members = readMembers(odt);
    // A package from the toolkit's writer starts with the mimetype member; anything else is
    // returned as nothing.
    if (!members || members->isEmpty() || members->front().name != "mimetype") return std::nullopt;
    const qsizetype manifestAt = [&] {
        for (qsizetype i = 0; i < members->size(); ++i)
            if ((*members)[i].name == "META-INF/manifest.xml") return i;
        return qsizetype(-1);
    }();
    if (manifestAt < 0) return std::nullopt;
    for (const Member& m : *members)
        if (m.name == "styles.xml") return std::nullopt; // already styled: leave it as it is
    const Member& manifestMember = (*members)[manifestAt];
    std::optional<QByteArray> manifest = uncompressed(manifestMember);
    // The last closing tag is used, so the entry lands inside the root element even if that text
    // appears earlier.
    const qsizetype close = manifest ? manifest->lastIndexOf("</manifest:manifest>") : -1;
    if (close < 0) return std::nullopt;
    manifest->insert(close, kStylesEntry);
    // Time and date are copied out before the assignment below. manifestMember refers into the
    // list, which the next line overwrites and push_back may reallocate.
    const quint16 time = manifestMember.time, date = manifestMember.date;
    (*members)[manifestAt] = storedMember("META-INF/manifest.xml", *manifest, time, date);
    // The new style member goes last, so the original order, mimetype first, is untouched.
    members->push_back(storedMember("styles.xml", kStyles, time, date));
    return written(*members);
}

} // namespace hpcapp::reports
