// What the kit accepts from its scanner helper: whole messages within the
// size limit, and option descriptors that make sense. Anything else is
// refused, never read past its end.
#include "HelperChannel.h"
#include "OptionWire.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace scankit::helper {
namespace {

// Owns both ends of a connected stream socket, so one thread can play helper and kit in turn. What
// is written waits in the socket's buffer, which lets a test send first and receive afterwards.
class SocketPair {
 public:
  SocketPair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends_), 0); }
  ~SocketPair() {
    CloseKit();
    CloseHelper();
  }
  int Kit() const { return ends_[0]; }
  int Helper() const { return ends_[1]; }
  void CloseHelper() { Close(ends_[1]); }
  void CloseKit() { Close(ends_[0]); }
  void SendRaw(const std::string& bytes) const {
    ASSERT_EQ(::write(Helper(), bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }

 private:
  // Setting the descriptor to -1 makes a second call do nothing. A test can therefore close an end
  // early, and the destructor will not close a number the process has reused since.
  static void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  int ends_[2] = {-1, -1};
};

// The four-byte prefix, in the machine's own byte order, that stands before a message and before a
// text inside one. Length(3) + "abc" is a whole text.
std::string Length(std::uint32_t length) { return std::string(reinterpret_cast<const char*>(&length), 4); }

// Gives the present moment as the deadline, so a receive that would have to wait times out at
// once.
const auto kNoWait = [] { return Deadline(std::chrono::steady_clock::now()); };

TEST(HelperChannel, AWholeMessageArrivesAsSent) {
  SocketPair pair;
  MessageWriter message;
  message.U32(7);
  message.I32(-3);
  message.Text("test:0");
  ASSERT_TRUE(SendMessage(pair.Helper(), message));
  std::string received;
  ASSERT_EQ(ReceiveMessage(pair.Kit(), received, {}), Received::Message);
  MessageReader reader(received);
  std::uint32_t op = 0;
  std::int32_t status = 0;
  std::string name;
  ASSERT_TRUE(reader.U32(op) && reader.I32(status) && reader.Text(name));
  EXPECT_EQ(op, 7u);
  EXPECT_EQ(status, -3);
  EXPECT_EQ(name, "test:0");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(HelperChannel, OversizedEndedAndLateMessagesAreNotMessages) {
  {
    SocketPair pair;
    // The announced length alone decides: it is one over the limit, though a single byte of body
    // follows.
    pair.SendRaw(Length(kMaxMessageBytes + 1) + "x");
    std::string received;
    EXPECT_EQ(ReceiveMessage(pair.Kit(), received, {}), Received::Refused);
  }
  {
    SocketPair pair;
    // Five of the ten announced bytes arrive before the end closes, and a part of a message must
    // not be passed on as a whole one.
    pair.SendRaw(Length(10) + "short");
    pair.CloseHelper();
    std::string received;
    EXPECT_EQ(ReceiveMessage(pair.Kit(), received, {}), Received::Closed);
  }
  {
    SocketPair pair;
    pair.SendRaw(Length(10) + "short");  // the rest never comes
    std::string received;
    // The bytes are those of the case before, but the helper's end stays open, so only the
    // deadline can end the wait.
    EXPECT_EQ(ReceiveMessage(pair.Kit(), received, kNoWait), Received::TimedOut);
  }
  {
    SocketPair pair;
    MessageWriter huge;
    // The text alone fills the limit, and its own four-byte length takes the message over it.
    const std::string text(kMaxMessageBytes, 'x');
    huge.Text(text);
    EXPECT_FALSE(SendMessage(pair.Helper(), huge));  // never sent past the limit
  }
}

TEST(HelperChannel, ReadsNeverGoPastTheMessage) {
  std::string text;
  std::uint32_t word = 0;
  EXPECT_FALSE(MessageReader("abc").U32(word));
  // The prefix promises 100 bytes and nine follow.
  EXPECT_FALSE(MessageReader(Length(100) + "only this").Text(text));
  EXPECT_FALSE(MessageReader(Length(3) + std::string("a\0b", 3)).Text(text));  // would cut the C string
  const std::string whole = Length(3) + "abc";
  MessageReader exact(whole);
  EXPECT_TRUE(exact.Text(text));
  EXPECT_EQ(text, "abc");
  EXPECT_TRUE(exact.AtEnd());
}

// A descriptor as a (possibly broken) helper would write it.
std::string DescriptorBytes(std::int32_t type, std::int32_t size, std::int32_t constraint,
                            const std::string& constraintBytes) {
  MessageWriter message;
  // Name, title and description each start with a flag: 1 when a text follows, 0 for a null one.
  message.U32(1);
  message.Text("resolution");
  message.U32(0);  // no title
  message.U32(1);
  message.Text("Resolution");
  // The order is fixed: type, unit, size, capabilities, constraint type. Unit and capabilities are
  // the same in all the cases.
  for (std::int32_t field : {type, std::int32_t(SANE_UNIT_DPI), size, std::int32_t(SANE_CAP_SOFT_SELECT), constraint})
    message.I32(field);
  // Finish puts the message's length in front, and ReadDescriptor expects the body alone, so the
  // first four bytes go. The constraint is appended raw, which lets a case announce more than it
  // holds.
  return std::string(message.Finish().substr(4)) + constraintBytes;
}

std::string Words(std::initializer_list<std::int32_t> words) {
  std::string bytes;
  for (std::int32_t w : words) bytes.append(reinterpret_cast<const char*>(&w), 4);
  return bytes;
}

TEST(HelperChannel, DescriptorsThatMakeNoSenseAreRefused) {
  struct Case {
    const char* what;
    std::string bytes;
    bool accepted;
  };
  // A word list leads with its count: {3, 75, 150, 300} holds three values, while {1000, 75}
  // promises a thousand and brings one. A range is minimum, maximum and step, so {1, 2} lacks its
  // step. The cut-short string list announces two strings and holds only "Gray", whose length is
  // 4.
  const Case cases[] = {
      {"word list", DescriptorBytes(SANE_TYPE_INT, 4, SANE_CONSTRAINT_WORD_LIST, Words({3, 75, 150, 300})), true},
      {"range", DescriptorBytes(SANE_TYPE_FIXED, 4, SANE_CONSTRAINT_RANGE, Words({1, 1200, 1})), true},
      {"no such type", DescriptorBytes(9, 4, SANE_CONSTRAINT_NONE, ""), false},
      {"negative size", DescriptorBytes(SANE_TYPE_STRING, -1, SANE_CONSTRAINT_NONE, ""), false},
      {"number in part of a word", DescriptorBytes(SANE_TYPE_INT, 3, SANE_CONSTRAINT_NONE, ""), false},
      {"bool of two words", DescriptorBytes(SANE_TYPE_BOOL, 8, SANE_CONSTRAINT_NONE, ""), false},
      {"no such constraint", DescriptorBytes(SANE_TYPE_INT, 4, 7, ""), false},
      {"list longer than sent", DescriptorBytes(SANE_TYPE_INT, 4, SANE_CONSTRAINT_WORD_LIST, Words({1000, 75})), false},
      {"range cut short", DescriptorBytes(SANE_TYPE_INT, 4, SANE_CONSTRAINT_RANGE, Words({1, 2})), false},
      {"strings cut short", DescriptorBytes(SANE_TYPE_STRING, 32, SANE_CONSTRAINT_STRING_LIST, Words({2, 4}) + "Gray"), false},
  };
  for (const auto& c : cases) {
    // Names the case in a failure, since all of them fail on the same line.
    SCOPED_TRACE(c.what);
    MessageReader reader(c.bytes);
    EXPECT_EQ(ReadDescriptor(reader) != nullptr, c.accepted);
  }
}

TEST(HelperChannel, ADescriptorKeepsItsTextsNullsAndLists) {
  // SANE string lists carry no count; the null entry marks their end.
  const SANE_String_Const modes[] = {"Lineart", "Gray", "Color", nullptr};
  SANE_Option_Descriptor sent{};
  sent.name = "mode";
  sent.title = "Scan mode";
  sent.desc = nullptr;
  sent.type = SANE_TYPE_STRING;
  sent.size = 32;
  sent.cap = SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT;
  sent.constraint_type = SANE_CONSTRAINT_STRING_LIST;
  sent.constraint.string_list = modes;
  MessageWriter message;
  WriteDescriptor(message, sent);
  MessageReader reader(message.Finish().substr(4));
  auto got = ReadDescriptor(reader);
  ASSERT_TRUE(got);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_STREQ(got->d.name, "mode");
  EXPECT_STREQ(got->d.title, "Scan mode");
  // A null text must come back as null, not as an empty string.
  EXPECT_EQ(got->d.desc, nullptr);
  EXPECT_EQ(got->d.size, 32);
  EXPECT_EQ(got->d.cap, sent.cap);
  ASSERT_EQ(got->d.constraint_type, SANE_CONSTRAINT_STRING_LIST);
  EXPECT_STREQ(got->d.constraint.string_list[1], "Gray");
  // Index 3 is just past the three strings. The rebuilt list needs its own end mark, or code
  // walking it would run on.
  EXPECT_EQ(got->d.constraint.string_list[3], nullptr);
}

}  // namespace
}  // namespace scankit::helper
