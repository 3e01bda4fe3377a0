#pragma once
// The training modules. The MEF of the base ("MEF", module 50): codes (a pair unique, case
// ignored), labels, a level, an optional GEP MEF, head counts and a manual-creation mark. The
// GEP MEF ("MEFGEP", module 51): the mirror of the administration's GEP list, with its
// MEFSTAT4 statistical code. Neither kind has an empty article: none is the number 0.
// Every read by number keeps the table's position.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/orders/Genres.h"
#include "model/reference/classparts/OrdresAbstraits.h"

namespace brevanor {

class TArrayOfNumero;
class TContexteApplication;
class TNetBase;
class TNetGenre;
class TResultat;
class TResultatParCode;

inline constexpr std::uint32_t ModuleMEF = 50;
inline constexpr std::uint32_t ModuleMEFGEP = 51;
inline constexpr std::uint32_t LongueurMatriculeMEF = 11;
inline constexpr std::uint32_t LongueurCodeMEF = 6;
inline constexpr std::uint32_t LongueurCode2MEF = 5;
inline constexpr std::uint32_t LongueurLibelleMEF = 6;
inline constexpr std::uint32_t LongueurLibelleLongMEF = 40;
inline constexpr std::uint32_t LongueurCodeMEFStat4 = 4;
inline constexpr std::uint32_t TailleReseauMEF = 100;
inline constexpr std::uint32_t TailleReseauMEFGEP = 92;
// The default class head count of a base whose services say nothing of it.
inline constexpr std::uint32_t EffectifParClasseParDefaut = 30;

struct TypeMEFGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<11> Matricule;
  TTexteCourt<6> Code;
  TTexteCourt<5> Code2;
  TTexteCourt<6> Libelle;
  TTexteCourt<40> LibelleLong;
  std::uint32_t Effectif = 0;
  TTexteCourt<4> CodeMEFStat4;  // a MEFSTAT4 record by its code; empty: none
};

struct TypeMEF {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<11> Matricule;
  TTexteCourt<6> Code;
  TTexteCourt<5> Code2;
  TTexteCourt<6> Libelle;
  TTexteCourt<40> LibelleLong;
  std::uint32_t Niveau = 0;  // 0: none
  std::uint32_t MEFGEP = 0;  // 0: none
  std::uint32_t EffectifParClasse = 0;
  std::uint32_t EffectifMEF = 0;
  std::uint8_t CreationManuelle = 0;
};

extern const TGenreTable GenreMEF;
extern const TGenreTable GenreMEFGEP;

// The records of other kinds that name a GEP MEF, in the order its deletion detaches them:
// the GEP students by their reference of kind 0 and of kind 1 (set to no GEP MEF), the GEP
// division-MEF links and the GEP subject-MEF links (deleted).
enum class DependanceMEFGEP : std::uint8_t { ElevesGEP0, ElevesGEP1, RelationsDivision, RelationsMatiere };

// What the MEF kinds read of kinds not built yet (MEFSTAT4 codes, GEP students and links,
// students, class and forecast links, the base's settings) and the steps of their deletions
// that belong to those kinds: one interface per base number in the context. With none
// installed, no MEFSTAT4 code is known (an order setting one refuses, the check of stored
// codes is skipped), and a deletion refuses rather than leave records naming a deleted MEF.
struct IServicesMEF {
  virtual ~IServicesMEF() = default;
  // A MEFSTAT4 record of that code exists.
  virtual bool ExisteMEFStat4(std::string_view code) = 0;
  // The records of the group that name the GEP MEF, ascending.
  virtual std::vector<std::uint32_t> DependantsMEFGEP(DependanceMEFGEP groupe, std::uint32_t mefGEP) = 0;
  // Runs the group's array order on those records in the mode (1: nothing written): the GEP
  // students get no GEP MEF in that reference, the links are deleted. Nil on success.
  [[nodiscard]] virtual TResultat* DetacherMEFGEP(DependanceMEFGEP groupe, const std::vector<std::uint32_t>& numeros,
                                                  std::uint8_t mode) = 0;
  // Detaches what names the MEF before it is deleted (the students of both years get no MEF,
  // the class-MEF, subject-MEF and forecast-class links go), in the mode. Nil on success.
  [[nodiscard]] virtual TResultat* DetacherMEF(std::uint32_t mef, std::uint8_t mode) = 0;
  // A class is linked to the MEF (class-MEF links).
  virtual bool MEFAvecClasse(std::uint32_t mef) { return false; }
  // The GEP MEFs linked to a GEP division (division-MEF links).
  virtual std::vector<std::uint32_t> MEFGEPDeDivision(std::uint32_t division) { return {}; }
  // The dump of the MEFSTAT4 record of that code, indented; empty when none.
  virtual std::string DecrireMEFStat4(std::string_view code, std::int32_t retrait) { return {}; }
  // The text of a level; empty when none.
  virtual std::string TexteNiveau(std::uint32_t /*niveau*/) { return {}; }
  // The base's default class head count.
  virtual std::uint32_t EffectifParClasse() { return EffectifParClasseParDefaut; }
};
// The services of a base number (nil: none), and their installation (not owned).
IServicesMEF* ServicesMEF(TContexteApplication& contexte, std::int32_t numeroBase);
IServicesMEF* ServicesMEFDe(TNetBase* base);
void InstallerServicesMEF(TContexteApplication& contexte, std::int32_t numeroBase, IServicesMEF* services);

// The MEF accessors of a base.
class TMEF {
 public:
  static TNetGenre* Table(TNetBase* base);
  static constexpr std::uint32_t NumeroVide() { return 0; }
  static bool EstVideCourant(TNetBase*) { return false; }
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t mef);
  // The MEF of those codes (cut to 6 and 5, case ignored) made current; false when none.
  static bool ChercherCodes(TNetBase* base, std::string_view code, std::string_view code2);
  // The first MEF of that label (cut to 40, case ignored) in index 5, made current.
  static bool ChercherLibelleLong(TNetBase* base, std::string_view libelle);
  static bool Existe(TNetBase* base, std::uint32_t mef);
  static std::uint32_t Nombre(TNetBase* base);
  // False and a cleared record when missing.
  static bool LireArticle(TNetBase* base, std::uint32_t mef, TypeMEF& sortie);
  static std::uint32_t GetNiveau(TNetBase* base, std::uint32_t mef);
  static std::uint32_t GetEffectifMEF(TNetBase* base, std::uint32_t mef);
  // The MEFs in the order of the index (a snapshot of the numbers) until the visitor answers
  // true; true when it did.
  static bool PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visiteur);
  // Those of a level (index 6 order), of a GEP MEF (index 4 order).
  static bool PourChaqueDeNiveau(TNetBase* base, std::uint32_t niveau, const std::function<bool(std::uint32_t)>& visiteur);
  static std::vector<std::uint32_t> ListeDeNiveau(TNetBase* base, std::uint32_t niveau);
  static bool PourChaqueDeMEFGEP(TNetBase* base, std::uint32_t mefGEP, const std::function<bool(std::uint32_t)>& visiteur);
  static std::vector<std::uint32_t> ListeDeMEFGEP(TNetBase* base, std::uint32_t mefGEP);
  // The positions in the levels' index 3 of the levels that have a MEF, added to the set.
  static void NiveauxAvecMEF(TNetBase* base, std::vector<std::uint32_t>& positions);
  // No class is linked to the current MEF.
  static bool SansClasse(TNetBase* base);
  // Visitor step: the smallest EffectifParClasse seen in minimum.
  static bool PlusPetitEffectifParClasse(TNetBase* base, std::uint32_t mef, std::uint32_t& minimum);
  // The codes of the MEFs at those positions of index 3, in that order, joined by ", ".
  static std::string TexteListe(TNetBase* base, std::span<const std::uint32_t> positions);
  // Each MEF's label with its number, in the order of index 5.
  static std::vector<std::pair<std::string, std::uint32_t>> RemplirListe(TNetBase* base);
  // Texts of the current MEF (empty without one).
  static std::string GetCodeCourant(TNetBase* base);
  static std::string GetCode2Courant(TNetBase* base);
  static std::string GetLibelleLongCourant(TNetBase* base);
  // Texts of MEF N (empty when missing).
  static std::string GetCode(TNetBase* base, std::uint32_t mef);
  static std::string GetCode2(TNetBase* base, std::uint32_t mef);
  static std::string GetLibelleLong(TNetBase* base, std::uint32_t mef);
  static std::string TexteNiveau(TNetBase* base, std::uint32_t mef);  // the level's text; empty for none
  static std::string TexteEffectifParClasse(TNetBase* base, std::uint32_t mef);  // "-" for 0
  static std::string TexteEffectifMEF(TNetBase* base, std::uint32_t mef);
  static std::string TexteCreationManuelle(TNetBase* base, std::uint32_t mef);  // translated true or false
  // The text dump of MEF N (items 0 number ... 12 manual creation).
  static std::string DecrireArticle(TNetBase* base, std::uint32_t mef, std::uint32_t champs = ~0u,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0,
                                    std::int32_t profondeur = 0, bool parIdent = false);
  // A blank record: all zero but EffectifParClasse, the base's default class head count.
  static TypeMEF Vierge(TNetBase* base);
};

// GEP MEF accessors.
TNetGenre* TableMEFGEP(TNetBase* base);
inline constexpr std::uint32_t NumeroMEFGEPVide() { return 0; }
std::uint32_t MEFGEPDIdent(TNetBase* base, std::uint32_t ident);
std::uint32_t IdentMEFGEP(TNetBase* base, std::uint32_t mefGEP);
bool ChercherMEFGEPCodes(TNetBase* base, std::string_view code, std::string_view code2);
bool ExisteMEFGEP(TNetBase* base, std::uint32_t mefGEP);
std::uint32_t NombreMEFGEP(TNetBase* base);
bool LireMEFGEP(TNetBase* base, std::uint32_t mefGEP, TypeMEFGEP& sortie);
// The GEP MEFs whose MEFSTAT4 code equals the code given (cut to 4, exact comparison).
bool PourChaqueMEFGEPDeCodeMEFStat4(TNetBase* base, std::string_view code,
                                    const std::function<bool(std::uint32_t)>& visiteur);
std::uint32_t ListeMEFGEPDeCodeMEFStat4(TNetBase* base, std::string_view code, std::vector<std::uint32_t>& liste);
std::vector<std::uint32_t> ListeMEFGEPDeDivision(TNetBase* base, std::uint32_t division);
std::string GetCodeMEFGEPCourant(TNetBase* base);
std::string GetCode2MEFGEPCourant(TNetBase* base);
// With details (profondeur), a set code is followed by the MEFSTAT4 record's dump.
std::string DecrireMEFGEP(TNetBase* base, std::uint32_t mefGEP, std::uint32_t champs = ~0u,
                          std::string_view suffixe = {}, std::int32_t retrait = 0, std::int32_t profondeur = 0,
                          bool parIdent = false);

// Orders of the kinds on the base's tables (nil without them; owned by the caller): a unit
// order on the record given, an array order on the array given (not owned).
[[nodiscard]] TOrdreDBReseauModal* OrdreMEF(TNetBase* base, const char* classe, std::uint8_t mode,
                                            std::uint32_t mef = 0, TArrayOfNumero* tableau = nullptr);
[[nodiscard]] TOrdreDBReseauModal* OrdreMEFGEP(TNetBase* base, const char* classe, std::uint8_t mode,
                                               std::uint32_t mefGEP = 0, TArrayOfNumero* tableau = nullptr);
// The abstract MEF orders: class name, base, parameters and the width each text is cut to.
std::span<const TOrdreAbstrait> OrdresAbstraitsMEF();

// Procedures: the order built, run, its error added to the result place (nil: none); true
// on success. A created record becomes current. A "N" form on a missing MEF adds (50, 3, N)
// and runs nothing.
bool CreerMEFSurModele(TNetBase* base, const TypeMEF& modele, TResultatParCode** resultat = nullptr,
                       std::uint8_t mode = 0);
bool CreerMEF(TNetBase* base, std::string_view code, std::string_view code2, std::string_view libelle,
              std::string_view libelleLong, bool creationManuelle, TResultatParCode** resultat = nullptr,
              std::uint8_t mode = 0);
bool SupprimerMEF(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierLibelleLongMEF(TNetBase* base, std::string_view libelle, TResultatParCode** resultat = nullptr,
                            std::uint8_t mode = 0);
bool ModifierLibelleLongMEFN(TNetBase* base, std::uint32_t mef, std::string_view libelle,
                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierNiveauMEF(TNetBase* base, std::uint32_t niveau, TResultatParCode** resultat = nullptr,
                       std::uint8_t mode = 0);
bool ModifierNiveauTableauMEFs(TNetBase* base, TArrayOfNumero* mefs, std::uint32_t niveau,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierMEFGEPMEF(TNetBase* base, std::uint32_t mefGEP, TResultatParCode** resultat = nullptr,
                       std::uint8_t mode = 0);
bool ModifierEffectifParClasseMEF(TNetBase* base, std::uint32_t effectif, TResultatParCode** resultat = nullptr,
                                  std::uint8_t mode = 0);
bool ModifierEffectifParClasseTableauMEFs(TNetBase* base, TArrayOfNumero* mefs, std::uint32_t effectif,
                                          TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierEffectifMEFMEF(TNetBase* base, std::uint32_t effectif, TResultatParCode** resultat = nullptr,
                            std::uint8_t mode = 0);
bool ModifierEffectifMEFMEFN(TNetBase* base, std::uint32_t mef, std::uint32_t effectif,
                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierEffectifMEFTableauMEFs(TNetBase* base, TArrayOfNumero* mefs, std::uint32_t effectif,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierCodeMEF(TNetBase* base, std::string_view code, TResultatParCode** resultat = nullptr,
                     std::uint8_t mode = 0);
bool ModifierCodeMEFN(TNetBase* base, std::uint32_t mef, std::string_view code, TResultatParCode** resultat = nullptr,
                      std::uint8_t mode = 0);
bool ModifierCode2MEF(TNetBase* base, std::string_view code2, TResultatParCode** resultat = nullptr,
                      std::uint8_t mode = 0);
bool ModifierCode2MEFN(TNetBase* base, std::uint32_t mef, std::string_view code2,
                       TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// The GEP MEF orders.
bool CreerMEFGEPSurModele(TNetBase* base, const TypeMEFGEP& modele, TResultatParCode** resultat = nullptr,
                          std::uint8_t mode = 0);
bool SupprimerMEFGEP(TNetBase* base, std::uint32_t mefGEP, TResultatParCode** resultat = nullptr,
                     std::uint8_t mode = 0);
bool ModifierCodeMEFStat4MEFGEP(TNetBase* base, std::uint32_t mefGEP, std::string_view code,
                                TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

// Module start: registers both kinds (the GEP MEF first, which the MEF refers to).
void InitialiserModuleMEF();

}  // namespace brevanor
