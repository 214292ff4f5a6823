#pragma once

#include <charconv>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace orelin::cli {

// Text from files, the settings database and the command's own arguments as one field of a
// line of output: line breaks, tabs and the backslash are written as \n, \t and \\, every
// other C0 control and DEL as \xHH (\x1b for ESC), the C1 controls, the bidirectional
// controls and the line separators as \uHHHH (\u009b, \u202e, \u2028), and a byte that is not
// well-formed UTF-8 as \xHH, so that a name or a note can neither forge lines or columns, nor
// reverse the text after it, nor send commands to the terminal. Every command and every error
// message writes such text through this function.
std::string Escaped(std::string_view text);

// The text as a JSON string with its quotes, escaped as RFC 8259 asks and the same controls as
// Escaped written \uHHHH; a byte that is not well-formed UTF-8 becomes \ufffd.
std::string JsonString(std::string_view text);

// Output gathered in large blocks and written to the stream one block at a time, for listings
// of hundreds of thousands of short fields, where appending each field to a string costs more
// than working it out. Flush writes what is left; nothing is written on destruction.
class BlockWriter {
 public:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 18;

  explicit BlockWriter(std::ostream& out);

  void Put(std::string_view text) {
    // Most fields of a listing are empty.
    if (text.empty()) return;
    if (text.size() > kBlockSize - used_) FlushAndWrite(text);
    std::memcpy(block_.get() + used_, text.data(), text.size());
    used_ += text.size();
  }
  void Put(char c) {
    if (used_ == kBlockSize) Flush();
    block_[used_++] = c;
  }
  template <typename Integer>
  void PutNumber(Integer value) {
    char* const end = std::to_chars(Room(kMaxNumber), block_.get() + kBlockSize, value).ptr;
    used_ = static_cast<std::size_t>(end - block_.get());
  }
  // Room for `size` characters at the end of the block; Commit(end) keeps what was written.
  char* Room(std::size_t size) {
    if (size > kBlockSize - used_) Flush();
    return block_.get() + used_;
  }
  void Commit(const char* end) { used_ = static_cast<std::size_t>(end - block_.get()); }
  void Flush();

 private:
  static constexpr std::size_t kMaxNumber = 24;
  // Writes the block and then, when it is larger than a block, the text itself.
  void FlushAndWrite(std::string_view& text);

  std::ostream& out_;
  std::unique_ptr<char[]> block_;
  std::size_t used_ = 0;
};

}  // namespace orelin::cli
