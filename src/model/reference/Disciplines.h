#pragma once
// Disciplines: the teaching fields subjects, teachers, courses and forecast records are
// attached to. The kind "DISCIPLINE" (module 24): a name of at most 8 characters (unique,
// case ignored; the empty name is the no-discipline article, protected), two yearly
// durations (HSA hours, restitution of means), a number of posts, an optional GEP discipline
// and a label of at most 15. Indexes: 3 the name (unique), 4 the GEP discipline, 5 the
// label, 6 (label, name).
// GEP disciplines: the kind "DISCIPLINEGEP" (module 25), the discipline list of the
// administration's GEP base: a name of at most 5 characters (unique, case ignored), a label of
// at most 10 and a flag "dealt with". It has no empty article: none is the number 0.
// Every read by number keeps the table's position.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objects/Duree.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TArrayOfNumero;
class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleDiscipline = 24;
inline constexpr std::uint32_t ModuleDisciplineGEP = 25;
inline constexpr std::uint32_t LongueurNomDiscipline = 8;
inline constexpr std::uint32_t LongueurLibelleDiscipline = 15;
inline constexpr std::uint32_t LongueurNomDisciplineGEP = 5;
inline constexpr std::uint32_t LongueurLibelleDisciplineGEP = 10;

struct TypeDiscipline {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<8> Nom;
  double HSADiscipline = 0;      // stored duration (days)
  double RestitutionMoyens = 0;  // stored duration (days)
  std::uint32_t NombrePoste = 0;
  std::uint32_t DisciplineGEP = 0;  // 0: none
  TTexteCourt<15> Libelle;
  // Working fields of an older layout's read: its counts, before they become durations.
  std::uint32_t HSALue = 0;
  std::uint32_t RestitutionLue = 0;
};

struct TypeDisciplineGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<5> Nom;
  TTexteCourt<10> Libelle;
  std::uint8_t Traite = 0;
};

extern const TGenreTable GenreDiscipline;
extern const TGenreTable GenreDisciplineGEP;

// The usage bits of a discipline (TDiscipline::Utilisations).
enum : std::uint16_t {
  UD_Vide = 1u << 0,
  UD_RelationsMatiereMEF = 1u << 1,
  UD_ServicesPrevisionnels = 1u << 2,
  UD_ServicesRepartition = 1u << 3,
  UD_RelationsDisciplineStructurePRV = 1u << 4,
  UD_StructuresPRV = 1u << 5,
  UD_Cours = 1u << 6,
  UD_Matieres = 1u << 7,
  UD_Professeurs = 1u << 8,
  UD_InfosProfesseur = 1u << 9,
  UD_ServicesClassePrev = 1u << 10,
  UD_StructuresClassePrev = 1u << 11,
  UD_Toutes = 0x0FFF,
};

class TDiscipline {
 public:
  static TNetGenre* Table(TNetBase* base);
  // The no-discipline article (the empty name); 0 when missing.
  static std::uint32_t NumeroVide(TNetBase* base);
  static bool EstVideCourante(TNetBase* base);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t discipline);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // The discipline of that name (cut to 8, case ignored) made current; false when none.
  static bool ChercherNom(TNetBase* base, std::string_view nom);
  // The first discipline of the GEP discipline (index 4), else the no-discipline article.
  static std::uint32_t DeDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP);
  static bool Existe(TNetBase* base, std::uint32_t discipline);
  static std::uint32_t Nombre(TNetBase* base);
  // False and a cleared record when missing.
  static bool LireArticle(TNetBase* base, std::uint32_t discipline, TypeDiscipline& sortie);
  static TDuree GetRestitutionMoyens(TNetBase* base, std::uint32_t discipline);
  // Visits the disciplines in the order of the index (a snapshot of the numbers) until the
  // visitor answers true; true when it did.
  static bool PourChaque(TNetBase* base, std::int32_t index,
                         const std::function<bool(std::uint32_t, const TypeDiscipline&)>& visiteur);
  // The disciplines of a GEP discipline (index 4 order), visited until one answers true.
  static bool PourChaqueDeDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP,
                                        const std::function<bool(std::uint32_t)>& visiteur);
  static std::vector<std::uint32_t> ListeDeDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP);
  // The usage set of the current discipline among the selected bits (UD_*): each selected
  // kind that has a record pointing to it. Kinds not installed count as unused.
  static std::uint16_t Utilisations(TNetBase* base, std::uint16_t selection = UD_Toutes);
  // Used as the no-discipline article, by a course, a subject, a teacher or a teacher's
  // administrative information.
  static bool EstUtilisee(TNetBase* base);
  // False only when discipline N exists and is not used in that sense.
  static bool EstUtiliseeOuInexistante(TNetBase* base, std::uint32_t discipline);
  static std::string GetNomCourant(TNetBase* base);
  static std::string GetNom(TNetBase* base, std::uint32_t discipline);
  static std::string GetLibelleCourant(TNetBase* base);
  static std::string GetLibelle(TNetBase* base, std::uint32_t discipline);
  static std::string GetNomEtLibelleCourant(TNetBase* base, std::string_view separateur);
  static std::string GetNomEtLibelle(TNetBase* base, std::uint32_t discipline, std::string_view separateur);
  // Texts of the current discipline: its durations in the context's display mode, its posts.
  static std::string TexteHSADisciplineCourant(TNetBase* base);
  static std::string TexteRestitutionMoyensCourant(TNetBase* base);
  static std::string TexteNombrePosteCourant(TNetBase* base);
  // One item per discipline in the order of the name: the name and three blanks cut to 11
  // characters, then the label, the whole cut to 26; with the discipline's number.
  static std::vector<std::pair<std::string, std::uint32_t>> RemplirListe(TNetBase* base);
  // The text dump of discipline N (items: 0 number ... 8 label).
  static std::string DecrireArticle(TNetBase* base, std::uint32_t discipline, std::uint32_t champs = ~0u,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0,
                                    std::int32_t profondeur = 0, bool parIdent = false);
};

// GEP disciplines.
TNetGenre* TableDisciplineGEP(TNetBase* base);
inline constexpr std::uint32_t NumeroDisciplineGEPVide() { return 0; }
std::uint32_t DisciplineGEPDIdent(TNetBase* base, std::uint32_t ident);
std::uint32_t IdentDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP);
// The GEP discipline of that name (cut to 5, case ignored) made current; false when none.
bool ChercherDisciplineGEPNom(TNetBase* base, std::string_view nom);
bool ExisteDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP);
std::string GetNomDisciplineGEPCourant(TNetBase* base);
std::string GetNomDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP);
std::string GetLibelleDisciplineGEPCourant(TNetBase* base);
// The translated "Vrai" or "Faux" of the current GEP discipline's flag.
std::string GetTraiteDisciplineGEPCourant(TNetBase* base);
std::string DecrireDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP, std::uint32_t champs = ~0u,
                                 std::string_view suffixe = {}, std::int32_t retrait = 0,
                                 std::int32_t profondeur = 0, bool parIdent = false);

// Orders of the kinds on the base's tables (nil without them; owned by the caller): a unit
// order on the record given, an array order on the array given (not owned).
[[nodiscard]] TOrdreDBReseauModal* OrdreDiscipline(TNetBase* base, const char* classe, std::uint8_t mode,
                                                   std::uint32_t discipline = 0, TArrayOfNumero* tableau = nullptr);
[[nodiscard]] TOrdreDBReseauModal* OrdreDisciplineGEP(TNetBase* base, const char* classe, std::uint8_t mode,
                                                      std::uint32_t disciplineGEP = 0,
                                                      TArrayOfNumero* tableau = nullptr);

// Procedures: the order built, run, its error handed to the result place (nil: none); true on
// success. A created record becomes current.
bool CreerDisciplinesParDefaut(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool CreerDisciplineSurModele(TNetBase* base, const TypeDiscipline& modele, TResultatParCode** resultat = nullptr,
                              std::uint8_t mode = 0);
bool CreerDiscipline(TNetBase* base, std::string_view nom, TResultatParCode** resultat = nullptr,
                     std::uint8_t mode = 0);
bool SupprimerDiscipline(TNetBase* base, std::uint32_t discipline, bool forcer, TResultatParCode** resultat = nullptr,
                         std::uint8_t mode = 0);
bool ModifierNomDiscipline(TNetBase* base, std::uint32_t discipline, std::string_view nom,
                           TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierLibelleDiscipline(TNetBase* base, std::uint32_t discipline, std::string_view libelle,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierDisciplineGEPDiscipline(TNetBase* base, std::uint32_t discipline, std::uint32_t disciplineGEP,
                                     TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// The yearly overtime hours of the current discipline (none current: refused as missing).
bool ModifierHSADisciplineCourante(TNetBase* base, TDuree duree, TResultatParCode** resultat = nullptr,
                                   std::uint8_t mode = 0);
// The restitution of means of discipline N, the table's position kept; a missing discipline
// is refused (module 24, code 3, the number as element).
bool ModifierRestitutionMoyensDiscipline(TNetBase* base, std::uint32_t discipline, TDuree duree,
                                         TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool CreerDisciplineGEPSurModele(TNetBase* base, const TypeDisciplineGEP& modele,
                                 TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool CreerDisciplineGEP(TNetBase* base, std::string_view nom, TResultatParCode** resultat = nullptr,
                        std::uint8_t mode = 0);
bool SupprimerDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP, TResultatParCode** resultat = nullptr,
                            std::uint8_t mode = 0);
bool ModifierLibelleDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP, std::string_view libelle,
                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierTraiteDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP, bool traite,
                                 TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

// Module start: registers both kinds.
void InitialiserModuleDisciplines();

}  // namespace brevanor
