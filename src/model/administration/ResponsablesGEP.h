#pragma once
// GEP guardians ("RESPONSABLEGEP", module 132): the guardians of the administration's student
// base mirrored in a base: identity, postal address and contacts as plain texts, and a
// civility (always one, the empty civility at least), a country, a situation and a profession
// (0: none). Index 3 (name, first names, first address line, civility) is unique, texts case
// ignored; 4 the civility. No default record: 0 stands for no GEP guardian. Five older layouts
// are read (260 to 384 bytes). Deleting a GEP guardian first takes it out of the GEP
// guardians-of-a-student records that name it (second place, then first).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TArrayOfNumero;
class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleResponsableGEP = 132;
inline constexpr std::uint32_t TailleReseauResponsableGEP = 388;
inline constexpr std::uint32_t LargeurNomResponsableGEP = 20;
inline constexpr std::uint32_t LargeurPrenomsResponsableGEP = 25;
inline constexpr std::uint32_t LargeurAdresseResponsableGEP = 32;
inline constexpr std::uint32_t LargeurCodePostalResponsableGEP = 5;
inline constexpr std::uint32_t LargeurVilleResponsableGEP = 50;
inline constexpr std::uint32_t LargeurDepartementResponsableGEP = 3;
inline constexpr std::uint32_t LargeurEMailResponsableGEP = 50;
inline constexpr std::uint32_t LargeurTelephoneResponsableGEP = 20;
inline constexpr std::uint32_t IdPrvResponsableGEPIndefini = 0xFFFFFFFFu;

struct TypeResponsableGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LargeurNomResponsableGEP> Nom;
  TTexteCourt<LargeurPrenomsResponsableGEP> Prenoms;
  TTexteCourt<LargeurAdresseResponsableGEP> Adresse1;
  TTexteCourt<LargeurAdresseResponsableGEP> Adresse2;
  TTexteCourt<LargeurAdresseResponsableGEP> Adresse3;
  TTexteCourt<LargeurAdresseResponsableGEP> Adresse4;
  TTexteCourt<LargeurCodePostalResponsableGEP> CodePostal;
  TTexteCourt<LargeurVilleResponsableGEP> Ville;  // plain text, no reference to the towns
  TTexteCourt<LargeurDepartementResponsableGEP> Departement;
  std::uint32_t Pays = 0;  // 0: none
  TTexteCourt<LargeurEMailResponsableGEP> EMail;
  TTexteCourt<LargeurTelephoneResponsableGEP> Telephone;
  TTexteCourt<LargeurTelephoneResponsableGEP> TelephonePortable;
  TTexteCourt<LargeurTelephoneResponsableGEP> AutreTelephone;
  std::uint32_t Civilite = 0;  // always a civility (the empty one at least)
  std::uint8_t AvecSMS = 0;
  std::uint32_t Situation = 0;   // 0: none
  std::uint32_t Profession = 0;  // 0: none
  std::uint8_t AdressePrivee = 0;
  std::uint32_t IdPrv = IdPrvResponsableGEPIndefini;
};

extern const TGenreTable GenreResponsableGEP;
void InitialiserResponsablesGEP();

// The accessors and procedures of a base's GEP guardians. Those taking a number keep the
// table's position; ChercherParCle leaves the record found current.
class TResponsableGEP {
 public:
  static TNetGenre* Table(TNetBase* base);
  static constexpr std::uint32_t NumeroVide() { return 0; }
  // Zero and empty texts, the empty civility, IdPrv with all bits set.
  static TypeResponsableGEP InitialiserArticle(TNetBase* base);
  static bool Existe(TNetBase* base, std::uint32_t responsable);
  static bool LireArticle(TNetBase* base, std::uint32_t responsable, TypeResponsableGEP& article);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t responsable);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // Index 3, the texts cut to 20, 25 and 32.
  static bool ChercherParCle(TNetBase* base, std::string_view nom, std::string_view prenoms,
                             std::string_view adresse1, std::uint32_t civilite);
  // The GEP guardians of that civility (index 4 order), situation or profession (index 3 order).
  static std::vector<std::uint32_t> ListerDeCivilite(TNetBase* base, std::uint32_t civilite);
  static std::vector<std::uint32_t> ListerDeSituation(TNetBase* base, std::uint32_t situation);
  static std::vector<std::uint32_t> ListerDeProfession(TNetBase* base, std::uint32_t profession);
  // "OUI" when the current record accepts text messages, else "NON".
  static std::string GetAvecSMSTexte(TNetBase* base);
  // The text dump (items 0 to 19); with the detail, the civility dumped below.
  static std::string Decrire(TNetBase* base, std::uint32_t responsable, std::uint64_t champs,
                             std::string_view suffixe = {}, std::int32_t retrait = 0, bool avecIdents = false,
                             bool avecDetail = false);

  // Procedures (module 132): the order built and run, true on success, an error handed out in
  // resultat. A creation makes the new record current; the field orders act on the current
  // record, the Numero forms on record N (missing: (132, 3, N), no order run).
  static bool CreerSurModele(TNetBase* base, const TypeResponsableGEP& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool SupprimerCourant(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, std::uint32_t responsable, TResultatParCode** resultat = nullptr,
                        std::uint8_t mode = 0);
  static bool SupprimerTous(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // A text order (the text cut to its field), a number, reference or flag order.
  static bool ModifierTexte(TNetBase* base, const char* classe, std::string_view texte,
                            TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierValeur(TNetBase* base, const char* classe, std::uint32_t valeur,
                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierCiviliteNumero(TNetBase* base, std::uint32_t responsable, std::uint32_t civilite,
                                     TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierTableau(TNetBase* base, const char* classe, const std::vector<std::uint32_t>& responsables,
                              std::uint32_t valeur, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
};

}  // namespace brevanor
