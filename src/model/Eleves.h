#pragma once
// The students of a base ("ELEVE", module 29): identity, birth, nationality, address and
// contacts, the schooling of the current (year kind 0) and of the next school year (kind 1),
// the link to the GEP mirror, the delegate mark and the private export identifier. The kind
// has no empty article: none is the number 0. Every read by number keeps the table's position.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TResultat;
class TResultatParCode;

inline constexpr std::uint32_t ModuleEleve = 29;
inline constexpr std::uint32_t TailleReseauEleve = 584;
inline constexpr std::uint32_t TailleReseauInfosScolarite = 64;
inline constexpr std::uint32_t DecalageInfosScolarite = 152;
inline constexpr std::uint32_t LongueurNomEleve = 25;
inline constexpr std::uint32_t LongueurNumeroNationalEleve = 16;
inline constexpr std::uint32_t LongueurNomClasseEleve = 16;
inline constexpr std::uint32_t LongueurNomDivisionGEPEleve = 16;
inline constexpr std::uint32_t LongueurEmailEleve = 60;
inline constexpr std::uint32_t LongueurTelephoneEleve = 20;
inline constexpr std::uint32_t LongueurAdresseEleve = 32;
inline constexpr std::uint32_t LongueurCodePostalEleve = 5;
inline constexpr std::uint32_t LongueurNumeroDansEtablissementEleve = 11;
// The year kinds, visited in this order: the current school year, then the next one.
inline constexpr std::uint8_t GenresAnnee[] = {0, 1};

// The schooling of one year kind.
struct TypeInfosScolarite {
  std::uint32_t MEF = 0;  // 0: none
  std::uint8_t Redoublant = 0;
  std::uint32_t Regime = 0;        // never 0 in a valid record
  std::uint32_t RegimeSortie = 0;  // never 0 in a valid record
  std::uint32_t StatutEleve = 0;   // 0: none
  double DateDebutScolarite = 0;   // 0: the school year's first day
  double DateFinScolarite = 0;     // 0: the school year's last day
  TTexteCourt<16> NomClasse;
};

struct TypeEleve {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<25> Nom;
  TTexteCourt<25> Prenom;
  TTexteCourt<25> Prenom2;
  TTexteCourt<25> Prenom3;
  TTexteCourt<16> NumeroNational;
  double Date = 0;  // birth; 0 unknown
  std::uint32_t VilleNaissance = 0;
  std::uint32_t PaysNat = 0;
  std::uint32_t PaysNaissance = 0;
  std::uint8_t Sexe = 0;  // 1: a girl
  TypeInfosScolarite InfosScolarite[2];
  TTexteCourt<16> NomDivisionGEP;  // empty, or the name of a GEP division
  std::uint32_t EleveGEP = 0;
  TTexteCourt<60> Email;
  TTexteCourt<20> Telephone;
  std::uint8_t AvecSMS = 0;
  TTexteCourt<32> Adresse1;
  TTexteCourt<32> Adresse2;
  TTexteCourt<32> Adresse3;
  TTexteCourt<32> Adresse4;
  TTexteCourt<5> CodePostal;
  std::uint32_t Ville = 0;
  std::uint32_t Pays = 0;
  std::uint32_t Provenance = 0;
  std::uint32_t MotifSortie = 0;
  TTexteCourt<11> NumeroDansEtablissement;
  double DateSortieEtablissement = 0;  // 0: still present
  std::uint8_t EstDelegue = 0;
  std::uint8_t AdhesionTransport = 0;
  std::uint8_t EstExtrait = 0;  // the working selection of the lists; memory only
  std::int32_t IdPrv = -1;
  std::uint32_t NumeroDefautEtablissement = 0;
  // The birth place ident of a record read from an older base, until it is handed to the
  // conversion of places into towns; memory only, 0 otherwise.
  std::uint32_t LieuNaissanceAncien = 0;
};

extern const TGenreTable GenreEleve;

// What the student kind reads of kinds not built yet (GEP divisions by name, the default
// regime articles, town and country texts) and the deletion of what depends on a student:
// one interface per base number in the context. With none installed no GEP division is
// known (a division name is read as empty), no default regime can be given (a regime that
// names nothing cannot be corrected) and a deletion refuses rather than leave dependants.
struct IServicesEleves {
  virtual ~IServicesEleves() = default;
  // The GEP division of that name; 0 when none.
  virtual std::uint32_t DivisionGEPDeNom(std::string_view nom) = 0;
  // The regime article with an empty label, and the exit regime article with an empty code;
  // when creer, made first when missing. 0 when there is none (or it could not be made).
  virtual std::uint32_t RegimeSansLibelle(bool creer) = 0;
  virtual std::uint32_t RegimeSortieSansCode(bool creer) = 0;
  // Removes what depends on the student (class and group links, guardians, councils) in the
  // mode (1: nothing written) before the student goes. Nil on success.
  [[nodiscard]] virtual TResultat* DetacherEleve(std::uint32_t eleve, bool gestionParEleve, std::uint8_t mode) = 0;
  // Texts of the dump: a town's label, a country's name (empty when none).
  virtual std::string LibelleVille(std::uint32_t ville) { return {}; }
  virtual std::string NomPays(std::uint32_t pays) { return {}; }
  // The dump of a GEP division with its mask, indented; empty when none.
  virtual std::string DecrireDivisionGEP(std::uint32_t division, std::uint32_t champs, std::int32_t retrait,
                                         std::int32_t profondeur, bool parIdent) {
    return {};
  }
  // For the students of an older base: the number in the establishment of a GEP student
  // (empty when none); whether the base holds several establishments, and its main one (0:
  // none); the old birth place ident of a student (by its ident), kept for the later
  // conversion of places into towns.
  virtual std::string NumeroDansEtablissementEleveGEP(std::uint32_t eleveGEP) { return {}; }
  virtual bool PlusieursEtablissements() { return false; }
  virtual std::uint32_t EtablissementPrincipal() { return 0; }
  virtual void NoterLieuNaissanceAncien(std::uint32_t lieu, std::uint32_t identEleve) {}
};
IServicesEleves* ServicesEleves(TContexteApplication& contexte, std::int32_t numeroBase);
IServicesEleves* ServicesElevesDe(TNetBase* base);
void InstallerServicesEleves(TContexteApplication& contexte, std::int32_t numeroBase, IServicesEleves* services);

// The student accessors of a base.
class TEleve {
 public:
  static TNetGenre* Table(TNetBase* base);
  static constexpr std::uint32_t NumeroVide() { return 0; }
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t eleve);
  static bool Existe(TNetBase* base, std::uint32_t eleve);
  static std::uint32_t Nombre(TNetBase* base);
  // False and a blank record when missing.
  static bool LireArticle(TNetBase* base, std::uint32_t eleve, TypeEleve& sortie);
  // The student of that name, first name (case ignored) and birth date; 0 when none.
  static std::uint32_t ChercherNomPrenomDate(TNetBase* base, std::string_view nom, std::string_view prenom,
                                             double date);
  // A fresh record: IdPrv -1, the default establishment given, each year's regime and exit
  // regime the articles with an empty label and code (0 when the base has none).
  static TypeEleve Vierge(TNetBase* base, std::uint32_t etablissementPrincipal = 0);
  // The text dump of student N: "Eleve" right-aligned in retrait, the items of the mask
  // (bits 0 to 30), the suffix; with a depth the referenced town, country, GEP division and
  // GEP student follow. parIdent: references as idents.
  static std::string Tracer(TNetBase* base, std::uint32_t eleve, std::uint32_t champs, std::string_view suffixe = {},
                            std::int32_t retrait = 0, std::int32_t profondeur = 0, bool parIdent = false);

  // Procedures: the order built and run, its error into the result place (nil: none); true
  // on success. A created student becomes current.
  static bool CreerSurModele(TNetBase* base, const TypeEleve& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, std::uint32_t eleve, bool gestionParEleve,
                        TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // The student N's name; a missing student adds (29, 3, N), runs nothing, the table's
  // position kept.
  static bool ModifierNomSur(TNetBase* base, std::uint32_t eleve, std::string_view nom,
                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // A year field order (MEF, regime, exit regime, status) on student N for that year kind.
  static bool ModifierAnnee(TNetBase* base, const char* classe, std::uint32_t eleve, std::uint8_t genreAnnee,
                            std::uint32_t valeur, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
};

// Module start: registers the kind.
void InitialiserModuleEleves();

}  // namespace brevanor
