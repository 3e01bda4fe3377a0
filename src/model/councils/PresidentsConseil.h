#pragma once
// The council presidents ("PRESIDENTCONSEIL", module 71): the people who preside class
// councils, described by a civility, a name and first name (unique together whatever their
// case) and an address. A council's course names its president; a president may be given
// unavailabilities as a participant (genre 1). Deleting one leaves his councils' courses
// without president and deletes his unavailabilities, in the deletion's transaction and mode.
// The window procedures are in model/administration/ProceduresPresidentsConseil.h; addresses,
// e-mails and telephones never appear in dumps.
#include <cstdint>
#include <string>
#include <vector>

#include "model/administration/ProceduresPresidentsConseil.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;

inline constexpr std::uint32_t TailleReseauPresidentConseil = 312;
inline constexpr std::uint32_t LargeurAdressePresidentConseil = 32;

struct TypePresidentConseil {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Civilite = 0;
  TTexteCourt<LongueurNomPresidentConseil> Nom;
  TTexteCourt<LongueurPrenomPresidentConseil> Prenom;
  TTexteCourt<LargeurAdressePresidentConseil> Adresse1, Adresse2, Adresse3, Adresse4;
  TTexteCourt<5> CodePostal;
  std::uint32_t Ville = 0;
  std::uint32_t Pays = 0;
  TTexteCourt<50> EMail;
  TTexteCourt<20> Telephone;
  TTexteCourt<20> TelephonePortable;
  std::uint8_t AvecSMS = 0;
  // Held while an older base's record is read: its one name field, split into the name and the
  // first name once read (never stored).
  TTexteCourt<31> NomComplet;
};

extern const TGenreTable GenrePresidentConseil;
void InitialiserPresidentsConseil();

// The uses of a president the presidents window asks about (UtilisationsGenre).
inline constexpr std::uint32_t UtilisationPresidentCours = 2;           // a council course has him
inline constexpr std::uint32_t UtilisationPresidentIndisponibilite = 4;  // a participant unavailability

class TPresidentsConseil {
 public:
  static TNetGenre* Table(TNetBase* base);
  static bool Existe(TNetBase* base, std::uint32_t numero);
  // A blank record: the empty civility.
  static TypePresidentConseil ArticleVierge(TNetBase* base);
  // President N into the buffer; false and a cleared buffer when he does not exist.
  static bool LireArticle(TNetBase* base, std::uint32_t numero, TypePresidentConseil& article);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t numero);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // The president of that name and first name (each cut to 30, case ignored); 0 when none.
  static std::uint32_t ChercherNomPrenom(TNetBase* base, const std::string& nom, const std::string& prenom);
  // The name of president N; empty when he does not exist.
  static std::string GetNom(TNetBase* base, std::uint32_t numero);
  static std::string GetPrenom(TNetBase* base, std::uint32_t numero);
  static std::string GetLibelleCivilite(TNetBase* base, std::uint32_t numero);
  // The presidents of a civility, in record order.
  static std::vector<std::uint32_t> DeCivilite(TNetBase* base, std::uint32_t civilite);
  // There is no default president.
  static std::uint32_t PresidentParDefaut(TNetBase*) { return 0; }
  // The council courses he presides, in record order.
  static std::vector<std::uint32_t> CoursPresides(TNetBase* base, std::uint32_t numero);
};

// The president made from its name alone (cut to 30): the empty civility; the new president
// current and its number given.
bool CreerPresidentConseil(TNetBase* base, const std::string& nom, TResultatParCode** resultat,
                           std::uint8_t mode = 0, std::uint32_t* cree = nullptr);

}  // namespace brevanor
