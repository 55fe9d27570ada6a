#pragma once
// Hand-made metafiles: the smallest valid EMF and placeable WMF that fill their picture with a
// red rectangle.

#include <cstdint>
#include <string>

namespace tolvira::test {

/// Little-endian bytes.
class Bytes {
 public:
  Bytes& u16(std::uint16_t v) {
    for (int i = 0; i < 2; ++i) s_ += static_cast<char>(v >> (8 * i));
    return *this;
  }
  Bytes& u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s_ += static_cast<char>(v >> (8 * i));
    return *this;
  }
  Bytes& i16(std::int16_t v) { return u16(static_cast<std::uint16_t>(v)); }
  Bytes& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
  const std::string& str() const { return s_; }

 private:
  std::string s_;
};

inline constexpr std::uint32_t kRedColorRef = 0x000000FF;  // 0x00BBGGRR

/// An EMF whose frame is 25.4 x 12.7 mm (96 x 48 pixels at 96 per inch) unless given in
/// hundredths of a millimetre, drawn on a reference device of 4 pixels per millimetre: a header,
/// a red brush, its selection, a rectangle over the whole picture and the end record.
inline std::string makeEmf(std::int32_t frameWidth = 2540, std::int32_t frameHeight = 1270) {
  Bytes b;
  b.u32(1).u32(108);                                 // EMR_HEADER, its size
  b.i32(0).i32(0).i32(101).i32(50);                  // bounds, device pixels
  b.i32(0).i32(0).i32(frameWidth).i32(frameHeight);  // frame, hundredths of a millimetre
  b.u32(0x464D4520).u32(0x10000);                    // " EMF", version
  b.u32(188).u32(5).u16(2).u16(0);                   // bytes, records, handles, reserved
  b.u32(0).u32(0).u32(0);                            // no description, no palette
  b.i32(1000).i32(1000).i32(250).i32(250);           // device pixels, millimetres
  b.u32(0).u32(0).u32(0).i32(250000).i32(250000);
  b.u32(39).u32(24).u32(1).u32(0).u32(kRedColorRef).u32(0);  // EMR_CREATEBRUSHINDIRECT
  b.u32(37).u32(12).u32(1);                                  // EMR_SELECTOBJECT
  b.u32(43).u32(24).i32(0).i32(0).i32(101).i32(50);          // EMR_RECTANGLE
  b.u32(14).u32(20).u32(0).u32(16).u32(20);                  // EMR_EOF
  return b.str();
}

/// A placeable WMF of 1440 x 960 units, 1 x 2/3 inch (96 x 64 pixels at 96 per inch) unless
/// the units per inch are given, filled like makeEmf, then `more` small rectangles drawn over
/// it.
inline std::string makeWmf(std::uint16_t unitsPerInch = 1440, int more = 0) {
  Bytes placeable;
  placeable.u32(0x9AC6CDD7).u16(0).i16(0).i16(0).i16(1440).i16(960).u16(unitsPerInch).u32(0);
  std::uint16_t checksum = 0;
  const std::string& p = placeable.str();
  for (std::size_t i = 0; i + 1 < p.size(); i += 2)
    checksum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(p[i]) |
                                           static_cast<unsigned char>(p[i + 1]) << 8);
  placeable.u16(checksum);

  Bytes b;
  const std::uint32_t words = 40 + 7 * std::uint32_t(more);
  b.u16(1).u16(9).u16(0x0300).u32(words).u16(1).u32(7).u16(0);  // header, its size in words
  b.u32(5).u16(0x020B).i16(0).i16(0);                           // META_SETWINDOWORG
  b.u32(5).u16(0x020C).i16(960).i16(1440);                      // META_SETWINDOWEXT
  b.u32(7).u16(0x02FC).u16(0).u32(kRedColorRef).u16(0);         // META_CREATEBRUSHINDIRECT
  b.u32(4).u16(0x012D).u16(0);                                  // META_SELECTOBJECT
  b.u32(7).u16(0x041B).i16(960).i16(1440).i16(0).i16(0);        // META_RECTANGLE
  for (int i = 0; i < more; ++i)
    b.u32(7).u16(0x041B).i16(std::int16_t(i % 900 + 10)).i16(std::int16_t(i % 1400 + 10))
        .i16(std::int16_t(i % 900)).i16(std::int16_t(i % 1400));
  b.u32(3).u16(0);  // META_EOF
  return p + b.str();
}

}  // namespace tolvira::test
