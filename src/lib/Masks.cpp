#include "lib/Masks.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "lib/Utf8.h"

namespace {

char32_t Lower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  // Latin-1: À to Þ without the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

char32_t Upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  return c;
}

struct TRange {
  char32_t Low, High;
  bool Contains(char32_t c) const { return c >= Low && c <= High; }
};

// One position of a mask.
struct TToken {
  enum class TKind : uint8_t { Char, AnyChar, AnyRun, Set };
  TKind Kind = TKind::Char;
  char32_t Char = 0;
  bool Negated = false;
  std::vector<TRange> Ranges;

  bool Matches(char32_t c) const {
    switch (Kind) {
      case TKind::Char:
        return Lower(c) == Lower(Char);
      case TKind::AnyChar:
        return true;
      case TKind::Set: {
        bool inSet = std::any_of(Ranges.begin(), Ranges.end(), [c](const TRange& range) {
          return range.Contains(c) || range.Contains(Lower(c)) || range.Contains(Upper(c));
        });
        return inSet != Negated;
      }
      case TKind::AnyRun:
        break;
    }
    return false;
  }
};

// The set that begins at mask[start] ("["); the position after its "]", or start when it has none.
size_t ParseSet(const std::u32string& mask, size_t start, TToken& token) {
  size_t close = mask.find(U']', start + 1);
  if (close == std::u32string::npos) return start;
  size_t i = start + 1;
  token.Kind = TToken::TKind::Set;
  if (i < close && mask[i] == U'!') {
    token.Negated = true;
    ++i;
  }
  for (; i < close; ++i) {
    if (i + 2 < close && mask[i + 1] == U'-') {
      token.Ranges.push_back({std::min(mask[i], mask[i + 2]), std::max(mask[i], mask[i + 2])});
      i += 2;
    } else {
      token.Ranges.push_back({mask[i], mask[i]});
    }
  }
  return close + 1;
}

std::vector<TToken> Parse(const std::u32string& mask) {
  std::vector<TToken> tokens;
  for (size_t i = 0; i < mask.size();) {
    TToken token;
    if (mask[i] == U'*') {
      // Runs of stars are one star.
      if (tokens.empty() || tokens.back().Kind != TToken::TKind::AnyRun) {
        tokens.emplace_back();
        tokens.back().Kind = TToken::TKind::AnyRun;
      }
      ++i;
      continue;
    }
    size_t afterSet = mask[i] == U'[' ? ParseSet(mask, i, token) : i;
    if (afterSet != i) {
      tokens.push_back(std::move(token));
      i = afterSet;
      continue;
    }
    if (mask[i] == U'?') token.Kind = TToken::TKind::AnyChar;
    else token.Char = mask[i];
    tokens.push_back(std::move(token));
    ++i;
  }
  return tokens;
}

}  // namespace

bool MatchesMask(std::string_view text, std::string_view mask) {
  const std::u32string chars = Utf8ToCodePoints(text);
  const std::vector<TToken> tokens = Parse(Utf8ToCodePoints(mask));
  // Every token but "*" takes one character, so on a mismatch only the last star needs to take
  // one character more: time grows with the product of the lengths at worst, never exponentially.
  size_t t = 0, c = 0;
  size_t starToken = tokens.size(), starChar = 0;
  while (c < chars.size()) {
    if (t < tokens.size() && tokens[t].Kind == TToken::TKind::AnyRun) {
      starToken = t++;
      starChar = c;
    } else if (t < tokens.size() && tokens[t].Matches(chars[c])) {
      ++t;
      ++c;
    } else if (starToken < tokens.size()) {
      t = starToken + 1;
      c = ++starChar;
    } else {
      return false;
    }
  }
  while (t < tokens.size() && tokens[t].Kind == TToken::TKind::AnyRun) ++t;
  return t == tokens.size();
}
