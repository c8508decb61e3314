/*
 * Turns a reply body into a tree of elements or, failing that, plain text, and lets callers walk
 * the tree through small nodes. Blank, oversized and non-markup bodies are sorted out first;
 * markup goes to a fast byte-level reader and, when that one gives up, to Qt's XML stream reader,
 * both filling the same flat document. A node is a document pointer and an index. The pointer
 * handed out with the root is a raw one, so a Reply holding the document has to outlive its nodes.
 * Without a document a node is null and gives empty text, 0 or another null node.
 */
#include "service/Reply.h"

#include <QHash>
#include <QXmlStreamReader>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

// Elements sit in one vector in document order and refer to each other by index, since growth may
// move them; -1 means none. For a root with children b and c, the root is 0, b is 1 and c is 2:
// the root's firstChild is 1 and its lastChild 2, and b's nextSibling is 2. lastChild lets a new
// child be linked without walking its siblings.
struct ReplyNode::Doc
{
    struct Node
    {
        int name = -1; // index into names
        int firstChild = -1;
        int lastChild = -1;
        int nextSibling = -1;
        // A leaf's text: UTF-8 bytes of the body, read when asked for
        // (rawStart >= 0), or the decoded text.
        int rawStart = -1;
        int rawSize = 0;
        QString text;
    };
    std::vector<Node> nodes;
    std::vector<QString> names; // each element name once; nodes share them
    QByteArray body;            // shared with the caller's reply body, not copied
};

QString ReplyNode::name() const
{
    return m_doc ? m_doc->names[size_t(m_doc->nodes[size_t(m_index)].name)] : QString();
}

QStringView ReplyNode::nameView() const
{
    // The view points into the document's name table, so comparing names while walking makes no
    // copy; it lasts as long as the document.
    return m_doc ? QStringView(m_doc->names[size_t(m_doc->nodes[size_t(m_index)].name)]) : QStringView();
}

QString ReplyNode::text() const
{
    if (!m_doc)
        return {};
    const Doc::Node &node = m_doc->nodes[size_t(m_index)];
    // Raw text is decoded anew on each call, so a caller that needs it twice does better to keep
    // the result.
    if (node.rawStart >= 0)
        return QString::fromUtf8(m_doc->body.constData() + node.rawStart, node.rawSize);
    return node.text;
}

// Gives what toInteger(text()) gives, without building a string when the raw bytes will do.
int ReplyNode::toInt() const
{
    if (!m_doc)
        return 0;
    const Doc::Node &node = m_doc->nodes[size_t(m_index)];
    if (node.rawStart < 0)
        return toInteger(node.text);
    // ASCII digits straight from the bytes; anything unusual takes the text path.
    const char *p = m_doc->body.constData() + node.rawStart;
    const char *end = p + node.rawSize;
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    // A byte from 0x80 up may begin a Unicode space such as U+00A0, which isSpace() in toInteger
    // skips and the byte loop above can't recognise.
    if (p < end && uchar(*p) >= 0x80)
        return toInteger(text());
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+'))
        negative = *p++ == '-';
    qint64 value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Checked after each digit, so value is at most 2147483647 before the next multiplication
        // and can't overflow 64 bits. 2147483648 becomes the largest int; -2147483648 also leaves
        // here and gets the smallest int, its true value.
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return int(negative ? -value : value);
}

ReplyNode ReplyNode::firstChild() const
{
    if (!m_doc)
        return {};
    const int first = m_doc->nodes[size_t(m_index)].firstChild;
    return first >= 0 ? ReplyNode(m_doc, first) : ReplyNode();
}

ReplyNode ReplyNode::nextSibling() const
{
    if (!m_doc)
        return {};
    const int next = m_doc->nodes[size_t(m_index)].nextSibling;
    return next >= 0 ? ReplyNode(m_doc, next) : ReplyNode();
}

ReplyNode ReplyNode::child(QStringView name) const
{
    // Looks at direct children only and returns the first match; on a null node firstChild() is
    // null and the loop doesn't start.
    for (ReplyNode c = firstChild(); c; c = c.nextSibling()) {
        if (c.nameView() == name)
            return c;
    }
    return {};
}

QList<ReplyNode> ReplyNode::all(QStringView name) const
{
    QList<ReplyNode> found;
    for (ReplyNode c = firstChild(); c; c = c.nextSibling()) {
        if (c.nameView() == name)
            found.append(c);
    }
    return found;
}

QList<ReplyNode> ReplyNode::children() const
{
    QList<ReplyNode> found;
    for (ReplyNode c = firstChild(); c; c = c.nextSibling())
        found.append(c);
    return found;
}

// Skips leading whitespace, takes one optional sign, then reads digits up to the first other
// character: " 12abc" gives 12, "+-3" and "" give 0. Values beyond int are clamped to its limits.
int ReplyNode::toInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return int(negative ? -value : value);
}

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool allBlank(const QByteArray &body)
{
    for (char c : body) {
        if (!isBlank(c))
            return false;
    }
    return true;
}

QString bareText(const QByteArray &body)
{
    QString text = QString::fromUtf8(body);
    qsizetype end = text.size();
    // Only line breaks at the end go; spaces and tabs stay, so "ok \r\n" becomes "ok " with its
    // space.
    while (end > 0 && (text[end - 1] == QLatin1Char('\n') || text[end - 1] == QLatin1Char('\r')))
        --end;
    text.truncate(end);
    return text;
}

// Where the markup starts, past a UTF-8 byte order mark and blank lines;
// -1 when the body does not start with markup.
qsizetype markupStart(const QByteArray &body)
{
    qsizetype i = body.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < body.size() && isBlank(body[i]))
        ++i;
    return i < body.size() && body[i] == '<' ? i : -1;
}

// Adds an element below the innermost open one (or as the root).
int addElement(ReplyNode::Doc &doc, const std::vector<int> &open, int nameId)
{
    const int index = int(doc.nodes.size());
    // This may move the vector's contents, so the reference to the parent is taken only
    // afterwards.
    doc.nodes.emplace_back();
    doc.nodes.back().name = nameId;
    if (!open.empty()) {
        auto &parent = doc.nodes[size_t(open.back())];
        if (parent.lastChild >= 0) {
            doc.nodes[size_t(parent.lastChild)].nextSibling = index;
        } else {
            // Reached with the first child only: text read before it is dropped here, and both
            // readers ignore later text because firstChild is set.
            parent.firstChild = index;
            parent.text = QString(); // a record has no text of its own
            parent.rawStart = -1;
        }
        parent.lastChild = index;
    }
    return index;
}

// The fast path: a strict reader for the plain UTF-8 documents the service
// writes (declaration, elements, attributes, text, character references).
// It gives up (Bail) on anything else, and the general reader below decides;
// so it may only accept what that reader accepts, with the same result.
class FastReader
{
public:
    // Ok: the document is complete. Bail: undecided, and whatever was built is thrown away.
    // Reject: a depth or element limit was met; the general reader has the same limits, so it
    // isn't asked.
    enum Outcome { Ok, Bail, Reject };

    // m_base stays at the body's first byte, not at start, because raw text offsets count from
    // there.
    FastReader(const QByteArray &body, qsizetype start, ReplyNode::Doc &doc)
        : m_base(body.constData())
        , m_p(body.constData() + start)
        , m_end(body.constData() + body.size())
        , m_doc(doc)
    {
        m_doc.body = body;
    }

    Outcome run()
    {
        // Done once up front, so the scanners below can work byte by byte: in valid UTF-8 an ASCII
        // byte such as '<' is never part of a longer character.
        if (!QByteArrayView(m_p, m_end - m_p).isValidUtf8())
            return Bail;
        if (startsWith("<?xml") && m_end - m_p > 5 && isSpace(m_p[5])) {
            if (!declaration())
                return Bail;
        }
        skipSpace();
        if (m_p == m_end || *m_p != '<' || m_p + 1 == m_end || !isNameStart(m_p[1]))
            return Bail; // comments, PIs, DOCTYPE before the root: the general reader's business
        while (m_p < m_end) {
            if (*m_p == '<') {
                const Outcome o = tag();
                if (o != Ok)
                    return o;
                // The root has just closed, and only white space may follow. Anything else, such
                // as a trailing comment, goes to the general reader.
                if (m_open.empty() && m_sawRoot) {
                    skipSpace();
                    return m_p == m_end ? Ok : Bail;
                }
            } else if (!text()) {
                return Bail;
            }
        }
        return Bail; // ended inside the root
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool isNameStart(char c)
    {
        // ASCII only and without the colon: a prefixed or accented name stops name() early, and
        // the tag then bails.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    }
    static bool isNameChar(char c)
    {
        return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    }
    bool startsWith(const char *s) const
    {
        const size_t n = strlen(s);
        return size_t(m_end - m_p) >= n && memcmp(m_p, s, n) == 0;
    }
    bool skipSpace()
    {
        const char *from = m_p;
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
        return m_p != from;
    }

    // Bytes that stop a run of character data: markup, references, line
    // ends to normalise, "]]>", and what XML does not allow in a document
    // (control characters, and 0xEF that may start U+FFFE / U+FFFF).
    enum : uchar { Markup = 1, Special = 2, Forbidden = 4 };
    static const uchar *byteClass()
    {
        static const auto table = [] {
            std::array<uchar, 256> t{};
            for (int c = 0; c < 0x20; ++c)
                t[size_t(c)] = Forbidden;
            // Clears two that the loop above marked: tab and line feed are ordinary text. CR
            // differs, because it has to be turned into LF.
            t['\t'] = t['\n'] = 0;
            t['\r'] = Special;
            t['&'] = Special;
            t[']'] = Special;
            t[0xEF] = Special;
            t['<'] = Markup;
            return t;
        }();
        return table.data();
    }

    // At a Special or Forbidden byte of character data: false when the
    // general reader must decide.
    bool allowedHere() const
    {
        const auto c = uchar(*m_p);
        if (c == ']')
            return !(m_end - m_p >= 3 && m_p[1] == ']' && m_p[2] == '>');
        // U+FFFE is EF BF BE and U+FFFF is EF BF BF; the mask 0xFE matches both last bytes. Other
        // characters starting with EF are allowed.
        if (c == 0xEF)
            return !(m_end - m_p >= 3 && uchar(m_p[1]) == 0xBF && (uchar(m_p[2]) & 0xFE) == 0xBE);
        return c == '&' || c == '\r';
    }

    QByteArrayView name()
    {
        const char *from = m_p;
        if (m_p == m_end || !isNameStart(*m_p))
            return {};
        while (m_p < m_end && isNameChar(*m_p))
            ++m_p;
        return QByteArrayView(from, m_p - from);
    }

    // name S? = S? quoted value; the value is returned without its quotes.
    bool pseudoAttribute(QByteArrayView &key, QByteArrayView &value)
    {
        key = name();
        if (key.isEmpty())
            return false;
        skipSpace();
        if (m_p == m_end || *m_p != '=')
            return false;
        ++m_p;
        skipSpace();
        if (m_p == m_end || (*m_p != '"' && *m_p != '\''))
            return false;
        const char quote = *m_p++;
        const char *from = m_p;
        const uchar *classes = byteClass();
        // A bare '<' is Markup, not Special, and fails here, as XML forbids it in a value.
        // References are checked but not decoded: value still holds them as written.
        while (m_p < m_end && *m_p != quote) {
            const uchar k = classes[uchar(*m_p)];
            if (k) {
                if (k != Special || !allowedHere())
                    return false;
                if (*m_p == '&') {
                    if (!reference(nullptr))
                        return false;
                    continue;
                }
            }
            ++m_p;
        }
        if (m_p == m_end)
            return false;
        value = QByteArrayView(from, m_p - from);
        ++m_p;
        return true;
    }

    // <?xml version="1.0" [encoding="UTF-8"] [standalone="yes|no"] ?>
    bool declaration()
    {
        m_p += 5;
        QByteArrayView key, value;
        // How far the fixed order has got: 1 after version, 2 after encoding, 3 after standalone.
        // Encoding may be left out, but nothing may repeat or step back, and an encoding other
        // than UTF-8 fails.
        int step = 0;
        for (;;) {
            const bool space = skipSpace();
            if (startsWith("?>")) {
                m_p += 2;
                return step > 0;
            }
            if (!space || !pseudoAttribute(key, value))
                return false;
            if (step == 0 && key == "version" && value == "1.0")
                step = 1;
            else if (step == 1 && key == "encoding"
                     && (value.compare("UTF-8", Qt::CaseInsensitive) == 0))
                step = 2;
            else if (step >= 1 && step < 3 && key == "standalone" && (value == "yes" || value == "no"))
                step = 3;
            else
                return false;
        }
    }

    // &amp; &lt; &gt; &quot; &apos; &#N; &#xH; at m_p; appends the character
    // to out when given. Anything else is left to the general reader.
    bool reference(QByteArray *out)
    {
        // The longest reference accepted is 11 bytes, "&#x" with seven digits and ';', so a window
        // of 12 is enough and a stray '&' doesn't cost a search through the body.
        const char *semi = static_cast<const char *>(memchr(m_p, ';', size_t(qMin<qsizetype>(m_end - m_p, 12))));
        if (!semi)
            return false;
        const QByteArrayView ref(m_p + 1, semi - m_p - 1);
        char simple = 0;
        if (ref == "amp")
            simple = '&';
        else if (ref == "lt")
            simple = '<';
        else if (ref == "gt")
            simple = '>';
        else if (ref == "quot")
            simple = '"';
        else if (ref == "apos")
            simple = '\'';
        if (simple) {
            if (out)
                out->append(simple);
        } else {
            if (ref.size() < 2 || ref[0] != '#')
                return false;
            const bool hex = ref[1] == 'x';
            const QByteArrayView digits = ref.sliced(hex ? 2 : 1);
            // Seven digits reach at most 0xFFFFFFF, which fits char32_t, so the loop can't
            // overflow.
            if (digits.isEmpty() || digits.size() > 7)
                return false;
            char32_t code = 0;
            for (char c : digits) {
                int d;
                if (c >= '0' && c <= '9')
                    d = c - '0';
                else if (hex && c >= 'a' && c <= 'f')
                    d = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F')
                    d = c - 'A' + 10;
                else
                    return false;
                code = code * (hex ? 16 : 10) + char32_t(d);
            }
            // The characters XML 1.0 allows: this shuts out 0, the other control characters below
            // 0x20, surrogates, U+FFFE and U+FFFF.
            const bool isChar = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
                || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
            if (!isChar)
                return false;
            if (out) {
                // UTF-8 encoding by hand: &#233; is 0xE9, whose top bits, 3, give 0xC3 and whose
                // low six bits, 0x29, give 0xA9.
                if (code < 0x80) {
                    out->append(char(code));
                } else if (code < 0x800) {
                    out->append(char(0xC0 | (code >> 6)));
                    out->append(char(0x80 | (code & 0x3F)));
                } else if (code < 0x10000) {
                    out->append(char(0xE0 | (code >> 12)));
                    out->append(char(0x80 | ((code >> 6) & 0x3F)));
                    out->append(char(0x80 | (code & 0x3F)));
                } else {
                    out->append(char(0xF0 | (code >> 18)));
                    out->append(char(0x80 | ((code >> 12) & 0x3F)));
                    out->append(char(0x80 | ((code >> 6) & 0x3F)));
                    out->append(char(0x80 | (code & 0x3F)));
                }
            }
        }
        m_p = semi + 1;
        return true;
    }

    Outcome tag()
    {
        ++m_p; // '<'
        if (m_p == m_end)
            return Bail;
        if (*m_p == '/') {
            ++m_p;
            const QByteArrayView closing = name();
            skipSpace();
            if (closing.isEmpty() || m_p == m_end || *m_p != '>' || m_open.empty()
                || closing != m_openNames.back())
                return Bail;
            ++m_p;
            m_open.pop_back();
            m_openNames.pop_back();
            return Ok;
        }
        const QByteArrayView element = name();
        if (element.isEmpty())
            return Bail; // comment, CDATA, PI, DOCTYPE or not markup at all
        if ((m_open.empty() && m_sawRoot) || int(m_open.size()) >= Reply::kMaxDepth
            || int(m_doc.nodes.size()) >= Reply::kMaxElements)
            return Reject;
        // Attributes don't reach the document; their names are kept for this tag only, to spot
        // duplicates, which XML forbids.
        m_attributes.clear();
        for (;;) {
            const bool space = skipSpace();
            if (m_p == m_end)
                return Bail;
            if (*m_p == '>' || *m_p == '/') {
                const bool empty = *m_p == '/';
                m_p += empty ? 1 : 0;
                if (m_p == m_end || *m_p != '>')
                    return Bail;
                ++m_p;
                // nameId() runs first, as an argument, and so still sees the parent's previous
                // last child. The node is added before the push, because the innermost open
                // element has to be its parent.
                addElement(m_doc, m_open, nameId(element));
                m_sawRoot = true;
                if (!empty) {
                    m_open.push_back(int(m_doc.nodes.size()) - 1);
                    m_openNames.push_back(element);
                }
                return Ok;
            }
            QByteArrayView key, value;
            if (!space || !pseudoAttribute(key, value))
                return Bail;
            for (QByteArrayView seen : m_attributes) {
                if (seen == key)
                    return Bail;
            }
            m_attributes.push_back(key);
        }
    }

    bool text()
    {
        const char *from = m_p;
        const uchar *classes = byteClass();
        bool plain = true;
        for (;;) {
            while (m_p < m_end && !classes[uchar(*m_p)])
                ++m_p;
            if (m_p == m_end || *m_p == '<')
                break;
            if (classes[uchar(*m_p)] != Special || !allowedHere())
                return false;
            // A ']' or 0xEF that passes the check stays plain, since its bytes need no change;
            // only references and CR force a rewritten copy.
            plain = plain && *m_p != '&' && *m_p != '\r';
            ++m_p;
        }
        if (m_p == m_end || m_open.empty())
            return false;
        // QString::fromUtf8 drops a leading U+FEFF that XML keeps.
        if (m_p - from >= 3 && memcmp(from, "\xEF\xBB\xBF", 3) == 0)
            return false;
        auto &node = m_doc.nodes[size_t(m_open.back())];
        if (plain) {
            // Only the position is noted; text() and toInt() read the bytes on demand. Text after
            // a child is checked like any other but not kept.
            if (node.firstChild < 0 && node.rawStart < 0) {
                node.rawStart = int(from - m_base);
                node.rawSize = int(m_p - from);
            }
            return true;
        }
        // References, and line ends as XML reads them (CR LF and CR give LF).
        const char *stop = m_p;
        // Second pass over the same run. A reference can't carry m_p past stop, because the '<'
        // there fits neither a name nor a digit.
        m_p = from;
        m_scratch.clear();
        while (m_p < stop) {
            const char *run = m_p;
            while (m_p < stop && *m_p != '&' && *m_p != '\r')
                ++m_p;
            m_scratch.append(run, m_p - run);
            if (m_p == stop)
                break;
            if (*m_p == '&') {
                if (!reference(&m_scratch))
                    return false;
            } else {
                m_scratch.append('\n');
                ++m_p;
                if (m_p < stop && *m_p == '\n')
                    ++m_p;
            }
        }
        // The raw check above misses a U+FEFF written as a reference; here it is seen decoded.
        if (m_scratch.startsWith("\xEF\xBB\xBF"))
            return false;
        if (node.firstChild < 0)
            node.text = QString::fromUtf8(m_scratch);
        return true;
    }

    // Records repeat their shape: the name after a sibling named X is most
    // often the one that followed X last time, so try that before the table.
    int nameId(QByteArrayView element)
    {
        std::vector<int> *guesses = nullptr;
        size_t slot = 0;
        if (!m_open.empty()) {
            const auto &parent = m_doc.nodes[size_t(m_open.back())];
            // With an earlier sibling the guess is looked up by that sibling's name, otherwise by
            // the parent's. In a list of records where name follows recipe_id, the second record
            // finds name by one comparison instead of a hash lookup.
            guesses = parent.lastChild >= 0 ? &m_after : &m_first;
            slot = size_t(parent.lastChild >= 0 ? m_doc.nodes[size_t(parent.lastChild)].name : parent.name);
            const int guess = (*guesses)[slot];
            if (guess >= 0 && m_latin1[size_t(guess)] == element)
                return guess;
        }
        auto known = m_names.constFind(element);
        int id;
        if (known != m_names.constEnd()) {
            id = *known;
        } else {
            // The id indexes names, m_latin1, m_after and m_first alike, so all four grow together
            // here. Names are ASCII, so Latin-1 is exact.
            id = int(m_doc.names.size());
            m_doc.names.push_back(QString::fromLatin1(element));
            m_latin1.push_back(element); // views into the body, which outlives the parse
            m_names.insert(element, id);
            m_after.push_back(-1);
            m_first.push_back(-1);
        }
        // guesses points to the vector itself, not into its storage, so the push_back calls above
        // leave it valid.
        if (guesses)
            (*guesses)[slot] = id;
        return id;
    }

    const char *m_base;
    const char *m_p;
    const char *m_end;
    ReplyNode::Doc &m_doc;
    std::vector<int> m_open;
    std::vector<QByteArrayView> m_openNames;
    std::vector<QByteArrayView> m_attributes;
    QHash<QByteArrayView, int> m_names;
    std::vector<QByteArrayView> m_latin1; // each name as its bytes
    std::vector<int> m_after;              // by name: the name that followed it last
    std::vector<int> m_first;              // by name: its first child's name last time
    QByteArray m_scratch;
    bool m_sawRoot = false;
};

std::shared_ptr<ReplyNode::Doc> parseFast(const QByteArray &body, qsizetype start, bool &decided)
{
    auto doc = std::make_shared<ReplyNode::Doc>();
    // An estimate of one element per 24 bytes: 2400 bytes reserve 104 nodes. The vector can still
    // grow past it.
    doc->nodes.reserve(size_t(qMin<qsizetype>(body.size() / 24 + 4, Reply::kMaxElements)));
    switch (FastReader(body, start, *doc).run()) {
    case FastReader::Ok:
        decided = true;
        return doc;
    case FastReader::Reject:
        decided = true;
        return nullptr;
    case FastReader::Bail:
        break;
    }
    decided = false;
    return nullptr;
}

// The general reader. One pass over the tokens, no recursion: the open
// elements live on a vector, so the depth of the input never reaches the call
// stack.
std::shared_ptr<ReplyNode::Doc> parse(const QByteArray &body, qsizetype start)
{
    auto doc = std::make_shared<ReplyNode::Doc>();
    doc->nodes.reserve(size_t(qMin<qsizetype>(body.size() / 24 + 4, Reply::kMaxElements)));
    QHash<QStringView, int> nameIndex; // views into doc->names, whose buffers never move
    // Blanks before an XML declaration would make it an error; the service
    // may well print a line break first.
    QXmlStreamReader xml(QByteArray::fromRawData(body.constData() + start, body.size() - start));
    xml.setNamespaceProcessing(false); // names are read as the service writes them
    std::vector<int> open; // the elements not yet closed, innermost last
    bool sawRoot = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            // A second root, too deep an element or one too many gives up the whole document, not
            // just the rest.
            if ((open.empty() && sawRoot) || int(open.size()) >= Reply::kMaxDepth
                || int(doc->nodes.size()) >= Reply::kMaxElements)
                return nullptr;
            const QStringView name = xml.name();
            auto known = nameIndex.constFind(name);
            int nameId;
            if (known != nameIndex.constEnd()) {
                nameId = *known;
            } else {
                nameId = int(doc->names.size());
                // xml.name() is a view that the next readNext() may invalidate, so the name is
                // copied and the index is keyed by the copy.
                doc->names.push_back(name.toString());
                nameIndex.insert(QStringView(doc->names.back()), nameId);
            }
            open.push_back(addElement(*doc, open, nameId));
            sawRoot = true;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.empty())
                open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty()) {
                auto &node = doc->nodes[size_t(open.back())];
                // Character data may come in several tokens, so it is appended. Once a child
                // exists, text is dropped, as in the fast reader.
                if (node.firstChild < 0)
                    node.text += xml.text();
            }
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return nullptr; // the service declares no entities: nothing to expand, nothing to fetch
        default:
            break;
        }
    }
    // A body cut off inside an element ends with an error here, so a partial tree is never
    // returned.
    if (xml.hasError() || !sawRoot)
        return nullptr;
    return doc;
}
} // namespace

Reply Reply::decode(const QByteArray &body)
{
    return decode(body, true);
}

Reply Reply::decodeWithGeneralReader(const QByteArray &body)
{
    return decode(body, false);
}

Reply Reply::decode(const QByteArray &body, bool fast)
{
    Reply reply;
    if (allBlank(body))
        return reply;
    // Set before the checks, so that each later exit short of a document is Text. An oversized
    // body returns with m_text left unset, unlike markup that fails to parse.
    reply.m_kind = Kind::Text;
    if (body.size() > kMaxBodyBytes)
        return reply;
    if (const qsizetype start = markupStart(body); start >= 0) {
        bool decided = false;
        auto doc = fast ? parseFast(body, start, decided) : nullptr;
        if (!decided)
            doc = parse(body, start);
        if (doc) {
            reply.m_kind = Kind::Document;
            reply.m_doc = std::move(doc);
            return reply;
        }
    }
    reply.m_text = bareText(body);
    return reply;
}

ReplyNode Reply::root() const
{
    if (!m_doc || m_doc->nodes.empty())
        return {};
    // The root is the first element added, so its index is 0.
    return ReplyNode(m_doc.get(), 0);
}

ReplyNode Reply::root(QStringView name) const
{
    ReplyNode node = root();
    return node.nameView() == name ? node : ReplyNode();
}
