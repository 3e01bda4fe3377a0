#pragma once
// What the address blocks of the identity sheets read of a base: the city and country lists
// (texts with their record numbers), the conversions between a country's name and number, the
// choice of a city or a country through the reference-list editor, and the lists of the
// nationality and country boxes. Every reading keeps the position of the table it reads.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;

// The reference-list editor, which the windows of the lists give: opens the editor of the
// list named by its title key ("FicLstEditionVille", "FicLstEditionPays") and answers true
// when it closed with OK, with the number of the record selected there (0: none).
class IEditeurListeReference {
 public:
  virtual ~IEditeurListeReference() = default;
  virtual bool Editer(const std::string& cleTitre, std::uint32_t& numero) = 0;
};

class TUtilitairesAdresse {
 public:
  TUtilitairesAdresse() = delete;
  // Cleared, then "Aucune" (number 0) when asked, then every city in label order with its
  // number; with libelleComplet the label carries the department ("Label (department)").
  static void RemplirVilles(TNetBase* base, TListeGenre& liste, bool libelleComplet, bool avecAucune);
  // Cleared, then "Aucun" (number 0), then every country in name order ("Aucun" for an empty
  // name) with its number.
  static void RemplirPays(TNetBase* base, TListeGenre& liste);
  // The country of that name (cut to 30 characters, case ignored); the none country (0) when
  // there is none.
  static std::uint32_t PaysEnNumeroPays(TNetBase* base, std::string_view nom);
  // The name of country n; "Aucun" for the none country, a missing one or an empty name.
  static std::string NumeroPaysEnPays(TNetBase* base, std::uint32_t n);
  // The editor of the cities (countries); on OK with a record selected, the text becomes its
  // label (name); in every case the list is filled again (RemplirVilles (false, true),
  // RemplirPays). Without an editor only the list is filled again.
  static void ChoisirVille(TNetBase* base, IEditeurListeReference* editeur, TListeGenre& liste, std::string& ville);
  static void ChoisirPays(TNetBase* base, IEditeurListeReference* editeur, TListeGenre& liste, std::string& pays);
  // The nationality box: "Aucune" (0), then every country's nationality in nationality order.
  static TListeGenre ListeNationalites(TNetBase* base);
  // The country box: "Aucun" (the none country) when asked, then every name in name order.
  static TListeGenre ListePaysNumeros(TNetBase* base, bool avecAucun);
};

}  // namespace brevanor
