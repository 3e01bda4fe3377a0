#pragma once
// Who receives a resource's timetable by e-mail: the values of the mail-merge tags for the
// resource and the addresses of each recipient kind (the teacher himself, the teachers of a
// class's, part's or group's teaching team, the other recipients typed in the options).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/timetables/EmailEmploi.h"

namespace brevanor {

class TNetBase;

using TAdressesParGenreImp = std::array<std::vector<std::string>, 4>;  // by recipient kind 0 to 3

class IAdressesEmailEmploi {
 public:
  // The tags' values for the resource of that print kind.
  virtual TValeursBalisesImp Valeurs(std::uint32_t ressource, std::uint8_t genreImp) = 0;
  virtual TAdressesParGenreImp Adresses(std::uint32_t ressource, std::uint8_t genreImp,
                                        const TOptionsCibleEmailZOK& options) = 0;

 protected:
  ~IAdressesEmailEmploi() = default;
};

// The addresses a text of addresses holds, separated by ";" or ",", each trimmed and cut at
// its first control character; empty ones left out.
std::vector<std::string> DecouperAdressesImp(const std::string& texte);

// Over a base: the teachers' and students' own addresses; for classes, parts and groups the
// teachers the options associate with the resource (its teaching team) and the resource's
// students; the other recipients from the options. Guardians: none yet.
class TAdressesEmailEmploiBase : public IAdressesEmailEmploi {
 public:
  explicit TAdressesEmailEmploiBase(TNetBase* base) : base_(base) {}
  TValeursBalisesImp Valeurs(std::uint32_t ressource, std::uint8_t genreImp) override;
  TAdressesParGenreImp Adresses(std::uint32_t ressource, std::uint8_t genreImp,
                                const TOptionsCibleEmailZOK& options) override;

 private:
  TNetBase* base_;
};

}  // namespace brevanor
