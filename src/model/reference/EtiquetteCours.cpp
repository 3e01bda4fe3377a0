/*
 * Describes the table of lesson labels to the generic order engine and offers the functions that
 * read, list, create, change and delete labels. A public change finds the table, builds an order
 * by its class name, fills its parameters and runs it; the order list then leads to either a
 * generic form or one of the hand-written bodies. Index 3, keyed on the label's text, serves as
 * identity: duplicates, defaults to create and merged labels are all looked up there. The default
 * labels carry no mark in their record and are recognised by comparing their text with the current
 * translations. InitialiserEtiquetteCours registers the description.
 */
#include "model/reference/EtiquetteCours.h"

#include <array>
#include <cstring>
#include <functional>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/RelationCoursEtiquette.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TEC = TypeEtiquetteCours;

constexpr std::array etqChamps{
    ChampEntier("Ident", offsetof(TEC, Ident), 0),
    ChampTexte("Code", offsetof(TEC, Code), 4, LongueurCodeEtiquetteCours),
    ChampTexte("Libelle", offsetof(TEC, Libelle), 7, LongueurLibelleEtiquetteCours),
};
// Positions in etqChamps, where Ident is 0. The indexes, the dump and the orders refer to fields
// by these values, so adding or moving a field above means changing them too.
enum : std::uint8_t { etqChCode = 1, etqChLibelle = 2 };
// Index 3 is keyed on the label alone, index 4 on the code and then the label, so labels sharing a
// code are told apart by their text.
constexpr std::array<std::uint8_t, 1> etqCle3{etqChLibelle};
constexpr std::array<std::uint8_t, 2> etqCle4{etqChCode, etqChLibelle};
constexpr std::array etqIndex{TIndexGenre{3, etqCle3, true}, TIndexGenre{4, etqCle4, false}};
constexpr std::array etqDump{TElementDump{"Libelle = '%s';", etqChLibelle}};
constexpr std::array<std::uint8_t, 1> etqCreation{etqChLibelle};

// The default labels: the keys of their texts and of their codes, in table order.
constexpr std::array<const char*, 9> etqClesLibelles{
    "WinEtiquetteCours_RS_EtiquetteCoursAbsence",      "WinEtiquetteCours_RS_EtiquetteCoursAnnule",
    "WinEtiquetteCours_RS_EtiquetteCoursATraiter",     "WinEtiquetteCours_RS_EtiquetteCoursMaintenu",
    "WinEtiquetteCours_RS_EtiquetteCoursDeplace",      "WinEtiquetteCours_RS_EtiquetteCoursRemplacement",
    "WinEtiquetteCours_RS_EtiquetteCoursExceptionnel", "WinEtiquetteCours_RS_EtiquetteCoursModifie",
    "WinEtiquetteCours_RS_EtiquetteCoursPermanence"};
// Runs parallel to etqClesLibelles: the entry at position i is the code of the label at position
// i. Both arrays must be extended or reordered together.
constexpr std::array<const char*, 9> etqClesCodes{
    "WinEtiquetteCours_RS_CodeEtiquetteAbsence",      "WinEtiquetteCours_RS_CodeEtiquetteAnnule",
    "WinEtiquetteCours_RS_CodeEtiquetteATraiter",     "WinEtiquetteCours_RS_CodeEtiquetteMaintenu",
    "WinEtiquetteCours_RS_CodeEtiquetteDeplace",      "WinEtiquetteCours_RS_CodeEtiquetteRemplacement",
    "WinEtiquetteCours_RS_CodeEtiquetteExceptionnel", "WinEtiquetteCours_RS_CodeEtiquetteModifie",
    "WinEtiquetteCours_RS_CodeEtiquettePermanence"};

template <std::uint32_t N>
std::string etqTexte(const TTexteCourt<N>& t) {
  // The stored length is limited on a copy before reading, so a damaged record cannot make the
  // read run past the field: a length of 200 in a field of width 10 is read as 10. The record
  // itself stays as it is.
  TTexteCourt<N> borne = t;
  if (borne.Longueur > N) borne.Longueur = static_cast<std::uint8_t>(N);
  return LireTexteCourt(&borne);
}

// The translation cut as the field keeps it.
template <std::uint32_t N>
std::string etqTraduction(const char* cle) {
  // Passing through a field of width N matters for comparisons: a translation longer than the
  // field would otherwise never equal the shortened label stored in the table.
  std::string texte;
  TraduireCle(cle, texte);
  TTexteCourt<N> t;
  EcrireTexteCourt(&t, N, texte);
  return etqTexte(t);
}

// Stricter than TableEtiquetteCours: a table without an open cursor also gives null, so callers
// have a single test to make.
TNetGenre* etqTable(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreEtiquetteCours.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The order must already stand on the label, through AllerAExistant. The result is a copy and
// survives later moves of the order's buffer.
TEC etqCourant(TOrdreDBReseauModal* o) {
  TEC e;
  std::memcpy(&e, o->Tampon(), sizeof e);
  return e;
}

// ---------------------------------------------------------------------------
// Hand-written orders

// Each missing default label (by its text, case ignored) is created with its code through
// the model order, in this order's mode; each failure goes under (157, 7, none) and the
// others go on.
TResultat* etqCreerParDefaut(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  if (t == nullptr || t->Curseur() == nullptr) return nullptr;
  TResultatParCode* cumul = nullptr;
  for (const auto& [libelle, code] : EtiquettesCoursParDefaut()) {
    TEC modele;
    EcrireTexteCourt(&modele.Libelle, LongueurLibelleEtiquetteCours, libelle);
    EcrireTexteCourt(&modele.Code, LongueurCodeEtiquetteCours, code);
    // Labels already present are skipped, so running the order a second time only fills in those
    // that have gone missing.
    if (t->ChercherCle(3, &modele) != 0) continue;
    auto* ordre = dynamic_cast<TOrdreGenreCreation*>(
        CreerOrdreGenre(GenreEtiquetteCours, "TOrdreCreerEtiquetteCoursSurModele", t, o->GetMode()));
    // A label whose order cannot be built is passed over, and the loop goes on with the next.
    if (ordre == nullptr) continue;
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    ordre->Modele.assign(p, p + sizeof modele);
    (void)ordre->ExecuterEnLocalEtCumuler(0, cumul, ModuleEtiquetteCours, 7, NumeroAucun);
  }
  return cumul;
}

// Deleting a label: 3 when missing, 38 for a default label unforced; then the relations
// naming it, then the label, in one order: a failure leaves everything as it was.
TResultat* etqSupprimer(TOrdreDBReseauModal* o) {
  // The cast relies on this body being attached to the deletion class, which etqSurEtiquette uses
  // as a unitary order with a target.
  const std::uint32_t numero = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleEtiquetteCours, 9, numero, [&] {
    if (o->Table() == nullptr || o->Table()->Curseur() == nullptr) LeverErreurParCode(3, numero);
    o->AllerAExistant(numero);
    // Parameter 0 is the forcer flag of SupprimerEtiquetteCours. The label must be loaded first,
    // as the test reads the order's buffer.
    if (!o->GetBooleen(0) && EstEtiquetteCoursParDefaut(etqCourant(o))) LeverErreurParCode(38, numero);
    // Placed after the checks: a mode that does not write still reports codes 3 and 38, but goes
    // no further.
    if (!o->AvecEcriture()) return;
    const std::vector<std::uint32_t> relations = RelationsDeEtiquette(o->Base(), numero);
    if (!relations.empty()) {
      // Owns the array until the end of this block. The order receives only the bare pointer, so
      // the array has to outlive ExecuterEnLocal.
      TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
      for (std::uint32_t n : relations) tableau->Ajouter(n);
      TNetGenre* table = TableRelationCoursEtiquette(o->Base());
      TOrdreDBReseauModal* ordre =
          table != nullptr ? CreerOrdreGenre(GenreRelationCoursEtiquette, "TOrdreSupprimerTableauDeRelationsCoursEtiquette",
                                             table, o->GetMode(), tableau.get())
                           : nullptr;
      // Covers a missing relation table as well as an order that could not be built. Raised before
      // the label is touched, so no relation is left naming a deleted label.
      if (ordre == nullptr) LeverErreurParCode(9, numero);
      ordre->ExecuterEnLocal();
    }
    // The relation order has run in between, so the label is loaded again before it is deleted.
    o->AllerAExistant(numero);
    o->EcrireSuppression(numero);
  });
}

// Changing a label's text or code: 3 when missing, 8 for a default label whatever the value,
// 4 when the new text is another label's (case ignored) or the write fails.
TResultat* etqModifierTexte(TOrdreDBReseauModal* o, bool libelle) {
  // One body for both fields: libelle selects the text, false the code. The new value is parameter
  // 0 in either case.
  const std::uint32_t numero = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleEtiquetteCours, 4, numero, [&] {
    auto* t = dynamic_cast<TNetGenre*>(o->Table());
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, numero);
    o->AllerAExistant(numero);
    TEC e = etqCourant(o);
    // Tested on the stored record, before the new text replaces it; afterwards a default label
    // could no longer be recognised.
    if (EstEtiquetteCoursParDefaut(e)) LeverErreurParCode(8, numero);
    if (libelle) {
      EcrireTexteCourt(&e.Libelle, LongueurLibelleEtiquetteCours, o->GetChaine(0));
      const std::uint32_t autre = t->ChercherCle(3, &e);
      // Finding the label itself is allowed, which lets its case be changed: turning label 12 from
      // "Oral" into "ORAL" finds 12 and passes, while finding 15 raises code 4. The code branch
      // has no such test, so several labels may share a code.
      if (autre != 0 && autre != numero) LeverErreurParCode(4, numero);
    } else {
      EcrireTexteCourt(&e.Code, LongueurCodeEtiquetteCours, o->GetChaine(0));
    }
    if (!o->AvecEcriture()) return;
    // Reloaded first and overwritten afterwards: the other way round, loading the record would
    // wipe out the new text in the buffer.
    o->AllerAExistant(numero);
    std::memcpy(o->Tampon(), &e, sizeof e);
    o->EcrireModification(numero);
  });
}
TResultat* etqModifierLibelle(TOrdreDBReseauModal* o) { return etqModifierTexte(o, true); }
TResultat* etqModifierCode(TOrdreDBReseauModal* o) { return etqModifierTexte(o, false); }

// A merged label maps to the receiving base's label of the same text (case ignored), or is
// created there; the relations find it again by its text. No error is reported.
TResultat* etqFusionner(TNetGenre* table, void* source, TNetParametresFusion*) {
  if (table->Curseur() == nullptr) return nullptr;
  // Works on a copy, so the source record is not modified.
  TEC modele = *static_cast<const TEC*>(source);
  // Position and Ident belong to the source base and would mean nothing in the receiving one.
  modele.Position = 0;
  modele.Ident = 0;
  // Both texts are rewritten from their bounded reading, so the lookup and the creation below work
  // on lengths that fit the fields.
  EcrireTexteCourt(&modele.Libelle, LongueurLibelleEtiquetteCours, LibelleDe(modele));
  EcrireTexteCourt(&modele.Code, LongueurCodeEtiquetteCours, CodeDe(modele));
  if (table->ChercherCle(3, &modele) != 0) return nullptr;
  TResultatParCode* r = nullptr;
  (void)CreerEtiquetteCoursSurModele(table->GetBase(), modele, &r, 0);
  // The result is released here, since nobody receives it.
  Liberer(r);
  return nullptr;
}

using F = FormeOrdre;
constexpr std::span<const TChampGenre> etqC{etqChamps};
// The class names must match, letter for letter, the strings given to CreerOrdreGenre. Entries
// ending with a function run that body; the two without one, creation from a model and creation
// from a text, rely on their generic form alone.
constinit const TClasseOrdreGenre etqOrdres[] = {
    {"TOrdreCreerEtiquetteCoursParDefaut", &GenreEtiquetteCours, etqC, F::ParDefaut, -1, nullptr, nullptr, {},
     &etqCreerParDefaut},
    {"TOrdreCreerEtiquetteCoursSurModele", &GenreEtiquetteCours, etqC, F::CreerSurModele},
    {"TOrdreCreerEtiquetteCours", &GenreEtiquetteCours, etqC, F::Creer, -1, nullptr, nullptr, etqCreation},
    {"TOrdreSupprimerEtiquetteCours", &GenreEtiquetteCours, etqC, F::Supprimer, -1, nullptr, nullptr, {},
     &etqSupprimer},
    {"TOrdreModifierLibelleEtiquetteCours", &GenreEtiquetteCours, etqC, F::ModifierChamp, etqChLibelle, "Libelle",
     nullptr, {}, &etqModifierLibelle},
    {"TOrdreModifierCodeEtiquetteCours", &GenreEtiquetteCours, etqC, F::ModifierChamp, etqChCode, "Code", nullptr, {},
     &etqModifierCode},
};

// Accepts a null order so that callers need no branch of their own: the result pointer is cleared,
// and the caller cannot read an old value after a false.
bool etqExecuter(TOrdreDBReseauModal* ordre, TResultatParCode** resultat) {
  if (ordre == nullptr) {
    if (resultat != nullptr) *resultat = nullptr;
    return false;
  }
  return ExecuterOrdreGenre(ordre, resultat);
}

// A unit order on label N, its parameter set; (157, 3, N) when there is none.
bool etqSurEtiquette(TNetBase* base, const char* classe, std::uint32_t etiquette,
                     const std::function<void(TOrdreDBReseauModal*)>& parametrer, TResultatParCode** resultat,
                     std::uint8_t mode) {
  // Cleared before the first return, so a missing table gives false with a null result, while a
  // missing label gives false with code 3.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = etqTable(base);
  if (t == nullptr) return false;
  if (!t->Existe(etiquette)) {
    // Created here and handed to the caller, who has to release it as etqFusionner does.
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModuleEtiquetteCours, 3, etiquette);
    return false;
  }
  auto* ordre = dynamic_cast<TOrdreDBReseauUnitaire*>(CreerOrdreGenre(GenreEtiquetteCours, classe, t, mode));
  if (ordre != nullptr) {
    // Target and parameters have to be set before the order runs. An order that is not unitary
    // arrives as null and ends in etqExecuter as a plain failure.
    ordre->SetNumeroCible(etiquette);
    parametrer(ordre);
  }
  return etqExecuter(ordre, resultat);
}

// The text cut to the field's width, as an order's parameter keeps it from its construction.
std::string etqCouper(std::string_view texte, std::uint32_t largeur) {
  // The buffer has the label's width whatever largeur says, so largeur must not exceed
  // LongueurLibelleEtiquetteCours.
  TTexteCourt<LongueurLibelleEtiquetteCours> t;
  EcrireTexteCourt(&t, largeur, texte);
  return etqTexte(t);
}

// Walks an index with a cursor of its own and gives the visitor each record with its number. Here
// false stops the walk. The table's cursor must be open, which etqTable ensures.
template <class T, class V>
void etqParcourir(TNetGenre* t, std::int32_t index, const T& cle, V&& visite) {
  if (t == nullptr) return;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), index, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article))
    if (!visite(*static_cast<const T*>(article), curseur.Numero)) break;
}

}  // namespace

// Constant-initialised, so the description is complete before any dynamic initialiser can register
// or use it. The arrays it refers to have static storage and last as long as it does.
constinit const TGenreTable GenreEtiquetteCours{
    .Nom = "ETIQUETTECOURS",
    .ClasseTable = "TNetEtiquetteCours",
    .Module = ModuleEtiquetteCours,
    .TailleMemoire = sizeof(TEC),
    .TailleReseau = 48,
    .Champs = etqChamps,
    .Index = etqIndex,
    .ParDefaut = etqClesLibelles,
    .ChampLibelle = etqChLibelle,
    .Feminin = true,
    .Dump = etqDump,
    .Ordres = etqOrdres,
    .Fusionner = &etqFusionner,
    .DefautsALaCreation = true,
};

TNetGenre* TableEtiquetteCours(TNetBase* base) { return TableDuGenre(base, GenreEtiquetteCours.Nom); }

std::string CodeDe(const TypeEtiquetteCours& etiquette) { return etqTexte(etiquette.Code); }
std::string LibelleDe(const TypeEtiquetteCours& etiquette) { return etqTexte(etiquette.Libelle); }

// Returns pairs of label and code in table order. The translations are looked up again at each
// call, so the list follows the language in use at that moment.
std::vector<std::pair<std::string, std::string>> EtiquettesCoursParDefaut() {
  std::vector<std::pair<std::string, std::string>> defauts;
  for (std::size_t i = 0; i < etqClesLibelles.size(); ++i)
    defauts.emplace_back(etqTraduction<LongueurLibelleEtiquetteCours>(etqClesLibelles[i]),
                         etqTraduction<LongueurCodeEtiquetteCours>(etqClesCodes[i]));
  return defauts;
}

// Compares the whole text exactly, case included, although index 3 ignores case. The code plays no
// part, so changing it would not change the answer.
bool EstEtiquetteCoursParDefaut(const TypeEtiquetteCours& etiquette) {
  const std::string libelle = LibelleDe(etiquette);
  for (const char* cle : etqClesLibelles)
    if (etqTraduction<LongueurLibelleEtiquetteCours>(cle) == libelle) return true;
  return false;
}

std::uint32_t NumeroDeLibelleEtiquetteCours(TNetBase* base, std::string_view libelle) {
  TNetGenre* t = etqTable(base);
  if (t == nullptr) return 0;
  TEC cle;
  EcrireTexteCourt(&cle.Libelle, LongueurLibelleEtiquetteCours, libelle);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  TEC trouve;
  // The index ignores case, but this function wants the exact text: searching "oral" reaches the
  // record "Oral", the second comparison fails and the result is 0. The comparison uses the key's
  // text, already cut, so an over-long argument can still match.
  return n != 0 && LireEtiquetteCours(base, n, trouve) && LibelleDe(trouve) == LibelleDe(cle) ? n : 0;
}

bool ExisteEtiquetteCours(TNetBase* base, std::uint32_t etiquette) {
  TNetGenre* t = etqTable(base);
  return t != nullptr && etiquette != 0 && t->Existe(etiquette);
}

// Copies the record without disturbing the table's current position. On failure sortie keeps what
// it held, so the return value must be tested before it is used.
bool LireEtiquetteCours(TNetBase* base, std::uint32_t etiquette, TypeEtiquetteCours& sortie) {
  if (!ExisteEtiquetteCours(base, etiquette)) return false;
  // Not null here, as ExisteEtiquetteCours has just checked the same table.
  TNetGenre* t = etqTable(base);
  t->EmpilerPosition();
  const bool ok = t->AllerA(etiquette);
  if (ok) std::memcpy(&sortie, t->Article(), sizeof sortie);
  // Done whether or not the move succeeded, to keep the saved positions balanced.
  t->DepilerPosition();
  return ok;
}

// 0 when the label is missing.
std::uint32_t IdentEtiquetteCours(TNetBase* base, std::uint32_t etiquette) {
  TEC e;
  return LireEtiquetteCours(base, etiquette, e) ? e.Ident : 0;
}

std::uint32_t NumeroEtiquetteCoursDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(etqTable(base), ident);
}

// Empty for a missing label as well as for a blank one; ExisteEtiquetteCours tells them apart.
std::string LibelleEtiquetteCours(TNetBase* base, std::uint32_t etiquette) {
  TEC e;
  return LireEtiquetteCours(base, etiquette, e) ? LibelleDe(e) : std::string();
}

std::string CodeEtiquetteCours(TNetBase* base, std::uint32_t etiquette) {
  TEC e;
  return LireEtiquetteCours(base, etiquette, e) ? CodeDe(e) : std::string();
}

// Follows index 3, so the pairs of text and number come out in label order.
std::vector<std::pair<std::string, std::uint32_t>> ListeEtiquettesCours(TNetBase* base) {
  std::vector<std::pair<std::string, std::uint32_t>> liste;
  etqParcourir(etqTable(base), 3, TEC{}, [&](const TEC& e, std::uint32_t numero) {
    liste.emplace_back(LibelleDe(e), numero);
    return true;
  });
  return liste;
}

// Tells which protections apply, among those asked for: bit 1 for a default label, bit 2 for a
// label used by relations. For a default label in use, drapeaux 3 gives 3 and drapeaux 2 gives 2.
// A missing label gives 0, the same as an unprotected one.
std::uint32_t EtiquetteCoursProtegee(TNetBase* base, std::uint32_t etiquette, std::uint32_t drapeaux) {
  TEC e;
  if (!LireEtiquetteCours(base, etiquette, e)) return 0;
  std::uint32_t protege = 0;
  if ((drapeaux & 1u) != 0 && EstEtiquetteCoursParDefaut(e)) protege |= 1u;
  if ((drapeaux & 2u) != 0 && !RelationsDeEtiquette(base, etiquette).empty()) protege |= 2u;
  return protege;
}

bool CreerEtiquettesCoursParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = etqTable(base);
  return etqExecuter(t != nullptr ? CreerOrdreGenre(GenreEtiquetteCours, "TOrdreCreerEtiquetteCoursParDefaut", t, mode)
                                  : nullptr,
                     resultat);
}

bool CreerEtiquetteCoursSurModele(TNetBase* base, const TypeEtiquetteCours& modele, TResultatParCode** resultat,
                                  std::uint8_t mode) {
  TNetGenre* t = etqTable(base);
  auto* ordre = t != nullptr ? dynamic_cast<TOrdreGenreCreation*>(
                                   CreerOrdreGenre(GenreEtiquetteCours, "TOrdreCreerEtiquetteCoursSurModele", t, mode))
                             : nullptr;
  if (ordre != nullptr) {
    // The caller's record may carry lengths beyond the fields; the texts are rewritten on a copy
    // before its bytes enter the order.
    TEC borne = modele;
    EcrireTexteCourt(&borne.Libelle, LongueurLibelleEtiquetteCours, LibelleDe(modele));
    EcrireTexteCourt(&borne.Code, LongueurCodeEtiquetteCours, CodeDe(modele));
    const auto* p = reinterpret_cast<const std::uint8_t*>(&borne);
    ordre->Modele.assign(p, p + sizeof borne);
  }
  return etqExecuter(ordre, resultat);
}

bool CreerEtiquetteCours(TNetBase* base, std::string_view libelle, TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = etqTable(base);
  TOrdreDBReseauModal* ordre = t != nullptr ? CreerOrdreGenre(GenreEtiquetteCours, "TOrdreCreerEtiquetteCours", t, mode) : nullptr;
  // Only the text is given; a label that needs a code from the start is created with
  // CreerEtiquetteCoursSurModele.
  if (ordre != nullptr) ordre->SetChaine(0, etqCouper(libelle, LongueurLibelleEtiquetteCours));
  return etqExecuter(ordre, resultat);
}

bool SupprimerEtiquetteCours(TNetBase* base, std::uint32_t etiquette, bool forcer, TResultatParCode** resultat,
                             std::uint8_t mode) {
  return etqSurEtiquette(base, "TOrdreSupprimerEtiquetteCours", etiquette,
                         [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); }, resultat, mode);
}

bool ModifierLibelleEtiquetteCours(TNetBase* base, std::uint32_t etiquette, std::string_view libelle,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  // Cut outside the lambda, which refers to it: it stays alive because etqSurEtiquette calls the
  // lambda before returning.
  const std::string texte = etqCouper(libelle, LongueurLibelleEtiquetteCours);
  return etqSurEtiquette(base, "TOrdreModifierLibelleEtiquetteCours", etiquette,
                         [&](TOrdreDBReseauModal* o) { o->SetChaine(0, texte); }, resultat, mode);
}

bool ModifierCodeEtiquetteCours(TNetBase* base, std::uint32_t etiquette, std::string_view code,
                                TResultatParCode** resultat, std::uint8_t mode) {
  // Cut to the code's width, not the label's, though both go through the same helper.
  const std::string texte = etqCouper(code, LongueurCodeEtiquetteCours);
  return etqSurEtiquette(base, "TOrdreModifierCodeEtiquetteCours", etiquette,
                         [&](TOrdreDBReseauModal* o) { o->SetChaine(0, texte); }, resultat, mode);
}

void InitialiserEtiquetteCours() { (void)EnregistrerGenre(GenreEtiquetteCours); }

// 0 when the table is missing, not open, or stands on no existing label.
std::uint32_t EtiquetteCoursCourante(TNetBase* base) {
  TNetGenre* t = TableEtiquetteCours(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  return n != 0 && t->Existe(n) ? n : 0;
}

std::string LibelleEtiquetteCourante(TNetBase* base) { return LibelleEtiquetteCours(base, EtiquetteCoursCourante(base)); }

bool EstEtiquetteParDefautCourante(TNetBase* base) {
  const std::uint32_t n = EtiquetteCoursCourante(base);
  // Asks for bit 1 alone, so the relations are not read.
  return n != 0 && EtiquetteCoursProtegee(base, n, 1) != 0;
}

}  // namespace brevanor
