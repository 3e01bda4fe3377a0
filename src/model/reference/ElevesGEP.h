#pragma once
// GEP students ("ELEVEGEP", module 31): the students of the administration's GEP base
// mirrored in a base: identity, numbers, guardians record, GEP division, contact data,
// provenance, exit reason and, for each of the year kinds 0 and 1, a year block (MEF, repeat
// mark, regime and exit regime (both required: the articles with an empty label and code stand
// for none), status, schooling dates, class name). Index 3 (surname, first name, birth date)
// is unique, names case ignored; 4 the number in the establishment, 5 the guardians record,
// 6 the national number. Eight older layouts are read (120 to 560 bytes).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TArrayOfNumero;
class TContexteApplication;
class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleEleveGEP = 31;
inline constexpr std::uint32_t TailleReseauEleveGEP = 560;
inline constexpr std::uint32_t LargeurNomEleveGEP = 25;
inline constexpr std::uint32_t LargeurNumeroDansEtablissementEleveGEP = 11;
inline constexpr std::uint32_t LargeurNumeroNationalEleveGEP = 16;
inline constexpr std::uint32_t LargeurTelephoneEleveGEP = 20;
inline constexpr std::uint32_t LargeurAdresseEleveGEP = 32;
inline constexpr std::uint32_t LargeurCodePostalEleveGEP = 5;
inline constexpr std::uint32_t LargeurEMailEleveGEP = 60;
inline constexpr std::uint32_t LargeurNomClasseEleveGEP = 16;
// The year kinds of a GEP student.
inline constexpr std::uint8_t GenresAnneeEleveGEP[] = {0, 1};

struct TypeAnneeEleveGEP {
  std::uint32_t MEF = 0;  // 0: none
  std::uint8_t Redoublant = 0;
  std::uint8_t Reserve[3] = {};
  std::uint32_t Regime = 0;
  std::uint32_t RegimeSortie = 0;
  std::uint32_t StatutEleve = 0;  // 0: none
  std::uint32_t Reserve2 = 0;
  double DateDebutScolarite = 0;
  double DateFinScolarite = 0;
  TTexteCourt<LargeurNomClasseEleveGEP> NomClasse;
  std::uint8_t Reserve3[7] = {};
};
static_assert(sizeof(TypeAnneeEleveGEP) == 64);

struct TypeEleveGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LargeurNomEleveGEP> Nom;
  TTexteCourt<LargeurNomEleveGEP> Prenom;
  TTexteCourt<LargeurNomEleveGEP> Prenom2;
  TTexteCourt<LargeurNomEleveGEP> Prenom3;
  TTexteCourt<LargeurNumeroDansEtablissementEleveGEP> NumeroDansEtablissement;
  std::uint32_t ResponsablesEleveGEP = 0;  // 0: none
  TTexteCourt<LargeurNumeroNationalEleveGEP> NumeroNational;
  double Date = 0;
  std::uint32_t VilleNaissance = 0;
  std::uint32_t PaysNat = 0;
  std::uint32_t PaysNaissance = 0;
  std::uint8_t Sexe = 0;  // 1 for female
  TypeAnneeEleveGEP Annees[2];
  std::uint32_t DivisionGEP = 0;
  TTexteCourt<LargeurTelephoneEleveGEP> Telephone;
  std::uint8_t AvecSMS = 0;
  TTexteCourt<LargeurAdresseEleveGEP> Adresse1;
  TTexteCourt<LargeurAdresseEleveGEP> Adresse2;
  TTexteCourt<LargeurAdresseEleveGEP> Adresse3;
  TTexteCourt<LargeurAdresseEleveGEP> Adresse4;
  TTexteCourt<LargeurCodePostalEleveGEP> CodePostal;
  std::uint32_t Ville = 0;
  std::uint32_t Pays = 0;
  std::uint32_t Provenance = 0;
  std::uint32_t MotifSortie = 0;
  TTexteCourt<LargeurEMailEleveGEP> EMail;
  double DateSortieEtablissement = 0;  // 0: not left
  std::uint8_t Marque = 0;             // working mark of the GEP import, memory only
  std::uint8_t AdhesionTransport = 0;
  std::int32_t IdPrv = -1;  // -1: unknown
  // Working fields (held in memory only): what an older layout read before it is converted,
  // the number in the establishment held as a number and the birth place's reference.
  std::uint32_t NumeroAncien = 0;
  std::uint32_t LieuNaissanceAncien = 0;
};

extern const TGenreTable GenreEleveGEP;
// Registers the kind (module start).
void InitialiserElevesGEP();

// The birth place of a GEP student of a base from 12.0.2 to 12.0.6 (a reference to that
// version's place table, and the student's ident), handed to whoever converts places into
// towns once the base is read; nil: dropped.
struct TServicesElevesGEP {
  std::function<void(std::uint32_t lieu, std::uint32_t ident)> NoterLieuNaissanceAncien;
};
TServicesElevesGEP& ServicesElevesGEP(TContexteApplication& contexte, std::int32_t numeroBase);

// The number in the establishment of an older layout as text: 0 empty, else its decimal
// figures left-padded with "0" to 5 (cut to 11).
std::string ConvertirNumeroDansEtablissement(std::uint32_t numero);

// The accessors of a base's GEP students. Those taking a number or walking keep the table's
// position, the Chercher ones leave the record found current.
class TEleveGEP {
 public:
  static TNetGenre* Table(TNetBase* base);
  // Zero, the year blocks initialised (the empty regime and exit regime), IdPrv -1.
  static TypeEleveGEP InitialiserArticle(TNetBase* base);
  static void InitialiserAnnees(TNetBase* base, TypeEleveGEP& article);
  static constexpr std::uint32_t NumeroVide() { return 0; }
  static bool Existe(TNetBase* base, std::uint32_t eleve);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t eleve);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  static bool ChercherParNomPrenomDate(TNetBase* base, std::string_view nom, std::string_view prenom, double date);
  static bool ChercherParNumeroDansEtablissement(TNetBase* base, std::string_view numero);
  static bool ChercherParNumeroNational(TNetBase* base, std::string_view numero);
  // The student of that number in the establishment made current, then recognised when two of
  // its surname, first name (both in US-ASCII and upper case) and birth date match.
  static bool Reconnaitre(TNetBase* base, std::string_view numero, std::string_view nom, std::string_view prenom,
                          double date);
  static std::string GetNumeroDansEtablissement(TNetBase* base, std::uint32_t eleve);
  static bool LireArticle(TNetBase* base, std::uint32_t eleve, TypeEleveGEP& article);
  // The current student left the establishment before the date (0: now, the context's clock).
  static bool Sorti(TNetBase* base, double date);
  // The current student belongs to one of the establishments (through its division; without
  // division, the answer given): the establishment found.
  static bool DansEtablissements(TNetBase* base, const std::vector<std::uint32_t>* etablissements, bool sansDivision,
                                 std::uint32_t& trouve);
  // The working mark, written straight into the record table.
  static void MarquerCourant(TNetBase* base, bool marque);
  static void EffacerMarques(TNetBase* base);
  // Walks over a snapshot: each student made current in turn, a true answer stops the walk.
  static bool PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visiteur);
  // The students whose field (a reference of the record, by its field name) names the record;
  // a year field is walked for each year kind of the set (bit k: kind k), a student visited
  // once per matching year kind.
  static bool PourChaqueDe(TNetBase* base, std::string_view champ, std::uint32_t numero,
                           const std::function<bool(std::uint32_t)>& visiteur);
  static bool PourChaqueDeAnnee(TNetBase* base, std::string_view champ, std::uint32_t numero, std::uint8_t genres,
                                const std::function<bool(std::uint32_t)>& visiteur);
  static std::vector<std::uint32_t> ElevesGEPDe(TNetBase* base, std::string_view champ, std::uint32_t numero);
  static std::vector<std::uint32_t> ElevesGEPDeAnnee(TNetBase* base, std::string_view champ, std::uint32_t numero,
                                                     std::uint8_t genres);
  // The text dump (items 0 to 22); with the detail, the guardians record, the town and the
  // country of birth, the division dumped below.
  static std::string Decrire(TNetBase* base, std::uint32_t eleve, std::uint32_t champs, std::string_view suffixe = {},
                             std::int32_t retrait = 0, bool avecIdents = false, bool avecDetail = false);

  // Procedures (module 31): the order built and run, true on success, an error handed out in
  // resultat. A creation makes the new student current; the other forms act on the current
  // student, the Sur forms on the student given (a missing one answers (31, 3, N)).
  static bool CreerSurModele(TNetBase* base, const TypeEleveGEP& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat = nullptr,
                        std::uint8_t mode = 0);
  static bool SupprimerTous(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // A text order (the text cut to its field), a number or flag order, a date order.
  static bool ModifierTexte(TNetBase* base, const char* classe, std::string_view texte,
                            TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierValeur(TNetBase* base, const char* classe, std::uint32_t valeur,
                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierDate(TNetBase* base, const char* classe, double date, TResultatParCode** resultat = nullptr,
                           std::uint8_t mode = 0);
  static bool ModifierAdresse(TNetBase* base, std::string_view adresse, std::int32_t indexLigne,
                              TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // A year order: the value (a text cut to 16 for the class name) of that year kind.
  static bool ModifierAnnee(TNetBase* base, const char* classe, std::uint32_t valeur, std::uint32_t genreAnnee,
                            TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierNomClasse(TNetBase* base, std::string_view nomClasse, std::uint32_t genreAnnee,
                                TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierAnneeTableau(TNetBase* base, const char* classe, TArrayOfNumero* eleves, std::uint32_t valeur,
                                   std::uint32_t genreAnnee, TResultatParCode** resultat = nullptr,
                                   std::uint8_t mode = 0);
  static bool ModifierTableau(TNetBase* base, const char* classe, TArrayOfNumero* eleves, std::uint32_t valeur,
                              TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // The procedure run with student N current.
  static bool Sur(TNetBase* base, std::uint32_t eleve, TResultatParCode** resultat,
                  const std::function<bool()>& procedure);
};

}  // namespace brevanor
