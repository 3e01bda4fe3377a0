/*
 * Defines the grade records, the orders that create, rename and delete them, their merging between
 * bases, and the lookups used around them. A public procedure builds an order by its class name,
 * fills its parameters and runs it through gradeProcedure; the order then checks the rules and
 * writes. Labels pass through gradeModele before they are searched, compared or stored, so all
 * sides use the same cut form. Each base also has a small state in the application context,
 * holding the teachers' service that deletion depends on and the last state computed for a current
 * grade.
 */
#include "model/reference/Grades.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TGR = TypeGrade;

// These values are positions in gradeChamps, so the two must keep the same order.
enum : std::uint8_t { gradeChIdent, gradeChLibelle };
constexpr std::array gradeChamps{
    ChampEntier("Ident", offsetof(TGR, Ident), 0),
    ChampTexte("Libelle", offsetof(TGR, Libelle), 4, LongueurLibelleGrade),
};
constexpr std::array<std::uint8_t, 1> gradeCle3{gradeChLibelle};
// Index 3 orders grades by label; the duplicate checks, the merge and ListeGrades rely on it.
constexpr std::array gradeIndex{TIndexGenre{3, gradeCle3, true}};
// Translation keys, not labels. They serve both the creation of the default grades and the
// protection test, so adding one here also protects the grades of that name.
constexpr std::array<const char*, 3> gradeParDefaut{"WinGrade/PEGC", "WinGrade/AGREGE", "WinGrade/AE"};
constexpr std::array gradeDump{TElementDump{"Libelle = '%s';", gradeChLibelle}};
constexpr std::array<std::uint8_t, 1> gradeCreation{gradeChLibelle};

// Kept per base: Services is filled from outside through ServicesGrades, and DernierEtat is
// written by EtatGradeCourant.
struct TEtatGrades {
  TServicesGrades Services;
  std::uint32_t DernierEtat = 0;
};
using TExtensionGrades = TEtatsParBase<TEtatGrades>;
const char cleGrades = 0;

TEtatGrades& gradeEtat(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TExtensionGrades::Obtenir(contexte, &cleGrades, numeroBase);
}

// A table without a cursor counts as no table, so callers may use Curseur() once they have tested
// the pointer.
TNetGenre* gradeTable(TNetBase* base) {
  TNetGenre* t = TableGrade(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The same guarantee for the table an order works on, which is also checked to be a genre table.
TNetGenre* gradeTableDe(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// A record with only its label set, usable as a search key for index 3 or as the source of a label
// cut to the stored length.
TGR gradeModele(std::string_view libelle) {
  TGR g;
  EcrireTexteCourt(&g.Libelle, LongueurLibelleGrade, libelle);
  return g;
}

// Protection is decided by text, not by a stored mark: any grade whose label equals a default
// label in the current translation is protected, however it was made.
bool gradeProtege(const TGR& g) {
  const std::vector<std::string> defauts = LibellesGradesParDefaut();
  return std::find(defauts.begin(), defauts.end(), LireTexteCourt(&g.Libelle)) != defauts.end();
}

// Reads the order's buffer, so the record must have been loaded by AllerAExistant just before.
TGR gradeCourant(TOrdreDBReseauModal* o) {
  TGR g;
  std::memcpy(&g, o->Tampon(), sizeof g);
  return g;
}

// Deletion: 3 when missing, 38 for a protected grade unforced; the teachers' information
// that names it is left without grade, then the grade goes; any refusal fails the order
// whole.
TResultat* gradeSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t numero = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleGrade, 9, numero, [&] {
    // The checks run inside the form, so a raised error becomes the order's result.
    if (gradeTableDe(o) == nullptr) LeverErreurParCode(3, numero);
    o->AllerAExistant(numero);
    // Boolean 0 is the force flag set by SupprimerGrade.
    if (!o->GetBooleen(0) && gradeProtege(gradeCourant(o))) LeverErreurParCode(38, numero);
    TContexteApplication* contexte = o->Base()->Contexte();
    IInfosProfesseursGrades* infos =
        contexte != nullptr ? ServicesGrades(*contexte, o->Base()->GetNumero()).InfosProfesseurs : nullptr;
    // Without the teachers' service the deletion is refused with 9, since nothing could clear the
    // references to the grade. The order's mode is passed on, so the service knows whether the
    // order only checks.
    if (infos == nullptr || !infos->RetirerGrade(o->GetMode(), numero)) LeverErreurParCode(9, numero);
    // A check-only run ends here, after every refusal has had its chance.
    if (!o->AvecEcriture()) return;
    // Positioned again because the service ran in between; the deletion must start from this
    // grade.
    o->AllerAExistant(numero);
    o->EcrireSuppression(numero);
  });
}

// Renaming: checked in this order: the new name is a grade's, this one included (37);
// missing (3); protected (8); then written cut to 25 characters (4 on failure).
TResultat* gradeModifierLibelle(TOrdreDBReseauModal* o) {
  const std::uint32_t numero = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleGrade, 4, numero, [&] {
    TNetGenre* t = gradeTableDe(o);
    if (t == nullptr) LeverErreurParCode(3, numero);
    const TGR cle = gradeModele(o->GetChaine(0));
    // The error carries the number of the grade that already has the name, not that of the renamed
    // one.
    if (const std::uint32_t existant = t->ChercherCle(3, &cle); existant != 0) LeverErreurParCode(37, existant);
    o->AllerAExistant(numero);
    TGR g = gradeCourant(o);
    if (gradeProtege(g)) LeverErreurParCode(8, numero);
    // Only the label changes; the rest of the record just read, its ident included, is written
    // back as it was.
    g.Libelle = cle.Libelle;
    if (!o->AvecEcriture()) return;
    std::memcpy(o->Tampon(), &g, sizeof g);
    o->EcrireModification(numero);
  });
}

bool gradeProcedure(TOrdreDBReseauModal* ordre, TResultatParCode** resultat, bool creation = false) {
  if (ordre == nullptr) return false;  // resultat holds why, when there is a why
  // Checked only, a creation makes nothing to make current.
  return creation && ordre->GetMode() != 1 ? ExecuterCreationGenre(ordre, resultat)
                                           : ExecuterOrdreGenre(ordre, resultat);
}

// Prepares an order on an existing grade. A null answer with a null resultat means no table or no
// order; a missing grade leaves error 3 in resultat. The caller sets the remaining parameters and
// passes the order, null or not, to gradeProcedure.
TOrdreDBReseauModal* gradeOrdreSur(TNetBase* base, const char* classe, std::uint32_t numero, std::uint8_t mode,
                                   TResultatParCode** resultat) {
  // Cleared first, so an early return cannot leave an older result in the caller's pointer.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = gradeTable(base);
  if (t == nullptr) return nullptr;
  if (!t->Existe(numero)) {
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModuleGrade, 3, numero);
    return nullptr;
  }
  auto* o = dynamic_cast<TOrdreDBReseauUnitaire*>(CreerOrdreGenre(GenreGrade, classe, t, mode));
  if (o != nullptr) o->SetNumeroCible(numero);
  return o;
}

// A source grade maps to the grade of the same name here, else to a copy of it; the
// correspondence is noted.
TResultat* gradeFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // A null answer means there is no error to report; only a failed creation returns a result.
  if (table->Curseur() == nullptr) return nullptr;
  TGR modele;
  std::memcpy(&modele, source, sizeof modele);
  // Position and ident belong to the source base and must not reach the copy made here.
  modele.Position = 0;
  modele.Ident = 0;
  // The label alone decides the match: if source grade 7 and grade 3 here have the same label,
  // nothing is created and 7 is noted as 3.
  std::uint32_t cible = table->ChercherCle(3, &modele);
  if (cible == 0) {
    auto* ordre = dynamic_cast<TOrdreGenreCreation*>(CreerOrdreGenre(GenreGrade, "TOrdreCreerGradeSurModele", table, 0));
    if (ordre == nullptr) return nullptr;
    const auto* octets = reinterpret_cast<const std::uint8_t*>(&modele);
    ordre->Modele.assign(octets, octets + sizeof modele);
    TResultatParCode* resultat = nullptr;
    // On failure the result goes to the caller, who then holds it; on success it is released here.
    if (!gradeProcedure(ordre, &resultat, true)) return resultat;
    Liberer(resultat);
    // The successful creation made the new record current, which is how its number is obtained.
    cible = TypeQo::ArticleCourant(table->Curseur());
  }
  // The source number is read from the untouched source record, because the copy's position was
  // reset above.
  if (auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource); depuis != nullptr && cible != 0) {
    parametres->Correspondances.NoterCorrespondanceFusion(depuis, TypeQo::ArticleCourant(source), cible);
  }
  return nullptr;
}

using F = FormeOrdre;
constexpr std::span<const TChampGenre> gradeC{gradeChamps};
// The names must match the strings given to CreerOrdreGenre in this code. Deletion and renaming
// have their own handlers; the others use the general behaviour of their form.
constinit const TClasseOrdreGenre gradeOrdres[] = {
    {"TOrdreCreerGradesParDefaut", &GenreGrade, gradeC, F::ParDefaut},
    {"TOrdreCreerGradeSurModele", &GenreGrade, gradeC, F::CreerSurModele},
    {"TOrdreCreerGrade", &GenreGrade, gradeC, F::Creer, -1, nullptr, nullptr, gradeCreation},
    {"TOrdreSupprimerGrade", &GenreGrade, gradeC, F::Supprimer, -1, nullptr, nullptr, {}, &gradeSupprimer},
    {"TOrdreModifierLibelleGrade", &GenreGrade, gradeC, F::ModifierChamp, gradeChLibelle, "Libelle", nullptr, {},
     &gradeModifierLibelle},
};

}  // namespace

// Ties together the fields, index, defaults, orders and merge function above; InitialiserGrades
// registers it, and TableGrade finds the table by its Nom.
constinit const TGenreTable GenreGrade{
    .Nom = "GRADE",
    .ClasseTable = "TNetGrade",
    .Module = ModuleGrade,
    .TailleMemoire = sizeof(TGR),
    .TailleReseau = TailleReseauGrade,
    .Champs = gradeChamps,
    .Index = gradeIndex,
    .ParDefaut = gradeParDefaut,
    .ChampLibelle = gradeChLibelle,
    .Dump = gradeDump,
    .Ordres = gradeOrdres,
    .Fusionner = &gradeFusionner,
    .DefautsALaCreation = true,
};

// Returns a reference into the base's state, so that the teachers' side can set InfosProfesseurs;
// until it does, deletions are refused.
TServicesGrades& ServicesGrades(TContexteApplication& contexte, std::int32_t numeroBase) {
  return gradeEtat(contexte, numeroBase).Services;
}

TNetGenre* TableGrade(TNetBase* base) { return TableDuGenre(base, GenreGrade.Nom); }

// Moves the table onto the grade found. The label is cut first, so a longer text finds the grade
// stored under its first 25 characters.
bool ChercherGradeParLibelle(TNetBase* base, std::string_view libelle) {
  TNetGenre* t = gradeTable(base);
  if (t == nullptr) return false;
  const TGR cle = gradeModele(libelle);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

bool ChercherGradeParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroGradeDIdent(base, ident);
  // The table needs no new test: a non-zero number was obtained through it.
  return n != 0 && gradeTable(base)->AllerA(n);
}

// Reads into a local record instead of moving the table; 0 stands for a missing grade or table.
std::uint32_t IdentGrade(TNetBase* base, std::uint32_t numero) {
  TNetGenre* t = gradeTable(base);
  TGR g;
  return t != nullptr && TypeQo::LireArticle(t->Curseur(), numero, &g) ? g.Ident : 0;
}

std::uint32_t NumeroGradeDIdent(TNetBase* base, std::uint32_t ident) {
  TNetGenre* t = gradeTable(base);
  std::uint32_t n = 0;
  // Ident 0 means no grade and is not searched for.
  return t != nullptr && ident != 0 && t->NumeroDIdent(ident, n) ? n : 0;
}

bool ExisteGrade(TNetBase* base, std::uint32_t numero) {
  TNetGenre* t = gradeTable(base);
  return t != nullptr && t->Existe(numero);
}

std::string LibelleGrade(TNetBase* base, std::uint32_t numero) {
  TNetGenre* t = gradeTable(base);
  TGR g;
  return t != nullptr && TypeQo::LireArticle(t->Curseur(), numero, &g) ? LireTexteCourt(&g.Libelle) : std::string();
}

std::string LibelleGradeCourant(TNetBase* base) {
  TNetGenre* t = gradeTable(base);
  return t != nullptr ? LibelleGrade(base, TypeQo::ArticleCourant(t->Curseur())) : std::string();
}

// The defaults as they would be stored: translated, then cut like any label. Without the cut, a
// long translation would never equal its stored grade and would lose its protection. Translated at
// each call, so the list follows the current language.
std::vector<std::string> LibellesGradesParDefaut() {
  std::vector<std::string> libelles;
  for (const char* cle : gradeParDefaut) {
    std::string texte;
    TraduireCle(cle, texte);
    const TGR g = gradeModele(texte);
    libelles.push_back(LireTexteCourt(&g.Libelle));
  }
  return libelles;
}

bool EstGradeProtegeCourant(TNetBase* base) {
  TNetGenre* t = gradeTable(base);
  TGR g;
  return t != nullptr && TypeQo::LireArticle(t->Curseur(), TypeQo::ArticleCourant(t->Curseur()), &g) &&
         gradeProtege(g);
}

// Bit 0 is protected, bit 1 used by a teacher, each tested only when asked. For a grade that is
// both, 3 answers 3 and 2 answers 2.
std::uint32_t EtatGradeCourant(TNetBase* base, std::uint32_t drapeaux) {
  std::uint32_t etat = 0;
  TNetGenre* t = gradeTable(base);
  const std::uint32_t numero = t != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  if (t != nullptr && t->Existe(numero)) {
    if ((drapeaux & 1) != 0 && EstGradeProtegeCourant(base)) etat |= 1;
    if ((drapeaux & 2) != 0 && base->Contexte() != nullptr) {
      IInfosProfesseursGrades* infos = ServicesGrades(*base->Contexte(), base->GetNumero()).InfosProfesseurs;
      // Without a teachers' service the used bit stays 0, although deletion would then be refused.
      if (infos != nullptr && infos->GradeUtilise(numero)) etat |= 2;
    }
  }
  // Stored even when 0 or without a current grade, so DernierEtatGrade does not report the state
  // of an earlier one.
  if (base != nullptr && base->Contexte() != nullptr) gradeEtat(*base->Contexte(), base->GetNumero()).DernierEtat = etat;
  return etat;
}

std::uint32_t DernierEtatGrade(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? gradeEtat(*base->Contexte(), base->GetNumero()).DernierEtat
                                                        : 0;
}

// Asks for both bits, and as a side effect replaces the state DernierEtatGrade gives.
bool GradeCourantNonModifiable(TNetBase* base) { return EtatGradeCourant(base, 3) != 0; }

std::vector<std::pair<std::string, std::uint32_t>> ListeGrades(TNetBase* base) {
  std::vector<std::pair<std::string, std::uint32_t>> liste;
  TNetGenre* t = gradeTable(base);
  if (t == nullptr) return liste;
  // Positions in the index start at 1 and give the grades in label order; a position that yields
  // no record is skipped.
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
    TGR g;
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 3, p, &g);
    if (n != 0) liste.emplace_back(LireTexteCourt(&g.Libelle), n);
  }
  return liste;
}

std::string TexteGrade(TNetBase* base, std::uint32_t numero, std::uint32_t champs, std::string_view suffixe,
                       std::int32_t retrait) {
  TNetGenre* t = TableGrade(base);
  // A missing table still gives a text, so callers need not test for it.
  if (t == nullptr) return DumpInconnu("Grade", numero, retrait, suffixe);
  return DecrireArticle(t, numero, champs, suffixe, retrait);
}

std::string TexteGradeCourant(TNetBase* base, std::uint32_t champs, std::string_view suffixe, std::int32_t retrait) {
  TNetGenre* t = gradeTable(base);
  // Without a usable table the number passed on is 0.
  return TexteGrade(base, t != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0, champs, suffixe, retrait);
}

bool CreerGradesParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = gradeTable(base);
  // A null order simply makes gradeProcedure answer false. The creation flag is left out, so no
  // grade is made current through it.
  return gradeProcedure(t != nullptr ? CreerOrdreGenre(GenreGrade, "TOrdreCreerGradesParDefaut", t, mode) : nullptr,
                        resultat);
}

bool CreerGrade(TNetBase* base, std::string_view libelle, TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = gradeTable(base);
  TOrdreDBReseauModal* o = t != nullptr ? CreerOrdreGenre(GenreGrade, "TOrdreCreerGrade", t, mode) : nullptr;
  const TGR modele = gradeModele(libelle);
  // The order receives the label already cut, the same form that searches use.
  if (o != nullptr) o->SetChaine(0, LireTexteCourt(&modele.Libelle));
  return gradeProcedure(o, resultat, true);
}

bool SupprimerGrade(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = gradeOrdreSur(base, "TOrdreSupprimerGrade", numero, mode, resultat);
  // Boolean 0 is what gradeSupprimer reads to pass over the protection; it does not pass over the
  // teachers' service.
  if (o != nullptr) o->SetBooleen(0, forcer);
  return gradeProcedure(o, resultat);
}

bool ModifierLibelleGrade(TNetBase* base, std::uint32_t numero, std::string_view libelle, TResultatParCode** resultat,
                          std::uint8_t mode) {
  TOrdreDBReseauModal* o = gradeOrdreSur(base, "TOrdreModifierLibelleGrade", numero, mode, resultat);
  const TGR modele = gradeModele(libelle);
  // Chaine 0 is the new label read by gradeModifierLibelle, which does the duplicate and
  // protection checks itself.
  if (o != nullptr) o->SetChaine(0, LireTexteCourt(&modele.Libelle));
  return gradeProcedure(o, resultat);
}

// Replaces a source base's grade number by the one here, using the pairs noted by gradeFusionner,
// so the grades must be merged before the records that name them. False without a source table or
// correspondences.
bool TraduireGradeFusion(TNetParametresFusion* parametres, std::uint32_t& grade) {
  TNetGenre* source = parametres != nullptr ? TableGrade(parametres->BaseSource) : nullptr;
  return source != nullptr && parametres->Correspondances.EstCreee() &&
         parametres->Correspondances.TraduireNumeroFusion(grade, source);
}

// Must run before orders or tables of this genre are asked for; the answer of the registration is
// deliberately ignored.
void InitialiserGrades() { (void)EnregistrerGenre(GenreGrade); }

}  // namespace brevanor
