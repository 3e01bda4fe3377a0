// The guardian orders: creation and change from a model, creation from the key, the deletion
// that removes first everything that points to the guardian, the field orders and their array
// forms, the delegate status, the password; and the procedures the windows call.
#include <array>
#include <cstring>
#include <set>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/courses/LiensPersonnes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/HachagesMotsDePasse.h"
#include "model/people/Responsables.h"
#include "model/people/ResponsablesInterne.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "model/timetable/relations/Publications.h"
#include "netbase/Comportements.h"
#include "platform/MotsDePasse.h"

namespace brevanor {

namespace {

using TR = TypeResponsable;

// Unchecked cast: the handlers must be run by orders opened on a genre table, as rsoOrdre and
// rsoSousOrdre do.
TNetGenre* rsoTable(TOrdreDBReseauModal* o) { return static_cast<TNetGenre*>(o->Table()); }
// Also unchecked, so it may be called just from handlers whose row is a unit order; an array or
// creation order has no such target.
std::uint32_t rsoCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible(); }


// One non-zero word out of the four is enough for the record to count as carrying an older
// password.
bool rsoAncien(const TR& a) {
  return a.MotDePasseAncien[0] != 0 || a.MotDePasseAncien[1] != 0 || a.MotDePasseAncien[2] != 0 ||
         a.MotDePasseAncien[3] != 0;
}

// The references of a model in the order of the creation (Ville 62, Profession 67, Situation
// 66, Pays 69, then Civilite 60, 0 included), or of the change (the civility first).
void rsoControlerReferences(TNetBase* base, const TR& m, bool civiliteDAbord) {
  // The first failure decides the code reported, hence the two places for this test. With both the
  // town and the civility wrong, a creation answers 62 and a change answers 60.
  if (civiliteDAbord && !ExisteDansGenre(base, "CIVILITE", m.Civilite)) LeverErreurParCode(60, m.Civilite);
  // Zero means no reference and passes, here and for the next three; the civility tests have no
  // such exemption.
  if (m.Ville != 0 && !ExisteDansGenre(base, "VILLE", m.Ville)) LeverErreurParCode(62, m.Ville);
  if (m.Profession != 0 && !ExisteDansGenre(base, "PROFESSION", m.Profession)) LeverErreurParCode(67, m.Profession);
  if (m.Situation != 0 && !ExisteDansGenre(base, "SITUATION", m.Situation)) LeverErreurParCode(66, m.Situation);
  if (m.Pays != 0 && !ExisteDansGenre(base, "PAYS", m.Pays)) LeverErreurParCode(69, m.Pays);
  if (!civiliteDAbord && !ExisteDansGenre(base, "CIVILITE", m.Civilite)) LeverErreurParCode(60, m.Civilite);
}

// A byte block of the wrong size is not copied and gives a default record, so nothing is read past
// its end. Callers must test the size themselves before they use the result, and both do so first
// thing in their treatment.
TR rsoModele(const std::vector<std::uint8_t>& modele) {
  TR m;
  if (modele.size() == sizeof m) std::memcpy(&m, modele.data(), sizeof m);
  return m;
}

// The password bytes of an older program's order become their hash; none stays in the record.
std::string rsoRetirerAncien(TR& m) {
  // The hash has to be computed before the bytes are cleared below. An empty return tells the
  // caller that there is no password to store.
  std::string hachage = rsoAncien(m) ? TMotDePasseHache::HachageDepuisAncien(m.MotDePasseAncien) : std::string();
  std::memset(m.MotDePasseAncien, 0, sizeof m.MotDePasseAncien);
  return hachage;
}

// Runs all the checks first, then writes the record, then the password, which needs the number of
// the new record. TOrdreCreerResponsable ends up here too, through rsoCreer.
TResultat* rsoCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Cleared at once so that a refused order does not keep an earlier number.
  c->SetNumeroCree(0);
  TR m = rsoModele(c->Modele);
  std::uint32_t cree = 0;
  TResultat* r = o->TraiterForme(ModuleResponsable, 5, NumeroAucun, [&] {
    // Tested inside the treatment rather than where the model is read, so that a bad size is
    // reported like the other refusals, with code 11.
    if (c->Modele.size() != sizeof m) LeverErreurParCode(11, NumeroAucun);
    rsoControlerReferences(o->Base(), m, false);
    o->ControlerConversion();
    TNetGenre* t = rsoTable(o);
    // The search gives the number of a guardian that already has the model's key, or 0. That
    // number goes with error 37, so the caller can tell which record is in the way.
    if (const std::uint32_t n = t->ChercherCle(3, &m)) LeverErreurParCode(37, n);
    // A checking order stops here, with the references, conversion and key already verified and
    // nothing changed.
    if (!o->AvecEcriture()) return;
    // Must come before the copy into the table's record, or the older password bytes would be
    // written with it.
    const std::string hachage = rsoRetirerAncien(m);
    std::memcpy(t->Article(), &m, sizeof m);
    o->EcrireCreation(cree);
    // The password is stored apart from the guardian, under its number, which exists only after
    // EcrireCreation. A failure here is raised and fails the whole order.
    if (!hachage.empty())
      TResultatParCode::LeverSiErreur(
          TMotDePasseHache::Ecrire(o->Base(), ProprietaireMotDePasse::Responsable, cree, hachage));
  });
  // A null result is success; the number is published in that case alone.
  if (r == nullptr) c->SetNumeroCree(cree);
  return r;
}

// A cleared record of the key, created by the order on a model in the same mode.
TResultat* rsoCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  // Refused before the parameters are used, since one that did not convert would give a wrong
  // record.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleResponsable, 11, NumeroAucun);
  TR m;
  // Must precede the assignments below, which fill in just the name, first names, first address
  // line and civility; the other fields keep what the initialisation gives them.
  TAccesResponsables::InitialiserArticle(o->Base(), m);
  EcrireTexteCourt(&m.Nom, 20, o->GetChaine(0));
  EcrireTexteCourt(&m.Prenoms, 25, o->GetChaine(1));
  EcrireTexteCourt(&m.Adresse1, 32, o->GetChaine(2));
  m.Civilite = o->GetCardinal(3);
  // Reusing the order on a model keeps the reference and key checks in one place. Passing on the
  // mode makes a checking creation stay a checking one.
  TPossede<TOrdreGenreCreation> surModele(dynamic_cast<TOrdreGenreCreation*>(
      CreerOrdreGenre(GenreResponsable, "TOrdreCreerResponsableSurModele", o->Table(), o->GetMode())));
  if (!surModele) return Creer<TResultatParCode>(ModuleResponsable, 5, NumeroAucun);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&m);
  // The whole record as raw bytes, the exact size that rsoCreerSurModele requires.
  surModele->Modele.assign(p, p + sizeof m);
  TResultat* r = surModele->Executer(&TComportementLocal::ClasseStatique());
  // Read while surModele is still alive. After a refusal it is 0, because the inner order clears
  // it on entry.
  c->SetNumeroCree(surModele->GetNumeroCree());
  return r;
}

// The model over the target, its ident and position kept; no key check (the unique index
// refuses a duplicate at the write: 4).
TResultat* rsoModifierSurModele(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  TR m = rsoModele(u->Modele);
  return o->TraiterForme(ModuleResponsable, 4, n, [&] {
    // Comes before the reference checks: with a wrong size, m is a default record and its
    // references mean nothing.
    if (u->Modele.size() != sizeof m) LeverErreurParCode(11, NumeroAucun);
    rsoControlerReferences(o->Base(), m, true);
    o->ControlerConversion();
    // Puts the table on the target, which the copy of the old record below relies on.
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    TNetGenre* t = rsoTable(o);
    const std::string hachage = rsoRetirerAncien(m);
    TR ancien;
    // Taken before the model overwrites the table's record. Position and ident are the two values
    // kept from it; all other fields come from the model, so a caller who wants to change one must
    // supply the rest as they were.
    std::memcpy(&ancien, t->Article(), sizeof ancien);
    m.Position = ancien.Position;
    m.Ident = ancien.Ident;
    std::memcpy(t->Article(), &m, sizeof m);
    o->EcrireModification(n);
    // Without older password bytes in the model, the stored password is left alone. This differs
    // from rsoModifierMotDePasse, where an empty hash is written and removes it.
    if (!hachage.empty())
      TResultatParCode::LeverSiErreur(TMotDePasseHache::Ecrire(o->Base(), ProprietaireMotDePasse::Responsable, n, hachage));
  });
}

// A field order: a reference that does not convert or names nothing 11 with the value (a
// civility of 0 accepted here); the target 3; then, unless checking only, the field (a text
// cut to its width) and the record (4).
TResultat* rsoModifierChamp(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  // The index comes from the order's row. It is valid because each row using this handler is built
  // by BV_RS_CHAMP with a field enumerator; the -1 of the other rows would index outside the
  // table.
  const TChampGenre& c = ChampsDesResponsables[static_cast<std::size_t>(u->GetLigne().Champ)];
  return o->TraiterForme(ModuleResponsable, 4, n, [&] {
    if (c.Forme == FormeChamp::Reference) {
      const std::uint32_t v = o->GetCardinal(0);
      // Tested before the target, so a bad reference on a missing guardian answers 11 and not 3.
      if (o->GetErreurConversion() || (v != 0 && !ExisteDansGenre(o->Base(), c.Genre, v))) LeverErreurParCode(11, v);
    }
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    // The address lies inside the table's current record, so it is right only after AllerAExistant
    // has moved to n.
    std::uint8_t* p = rsoTable(o)->Article() + c.Memoire;
    if (c.Forme == FormeChamp::Texte) {
      EcrireTexteCourt(p, c.Taille, o->GetChaine(0));
    } else {
      const std::uint32_t v = o->GetCardinal(0);
      // Writes the low byte first, over the width of the field. A value of 300 in a four-byte
      // field becomes 44, 1, 0, 0; in a one-byte field 44 alone would remain.
      for (std::uint32_t i = 0; i < c.Octets(); ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    o->EcrireModification(n);
  });
}

// A unit order of the kind on guardian n, in the order's mode, its parameters set, run in place.
TOrdreDBReseauUnitaire* rsoSousOrdre(TOrdreDBReseauModal* o, const char* classe, std::uint32_t n) {
  // Same table and same mode as the calling order, so a check does not turn into a write. The
  // caller still has to set the parameters and call ExecuterEnLocal.
  auto* sous = dynamic_cast<TOrdreDBReseauUnitaire*>(CreerOrdreGenre(GenreResponsable, classe, o->Table(), o->GetMode()));
  // Raised when the class name is unknown or is not a unit order. This helper must therefore be
  // called inside a treatment, which turns the error into the order's result.
  if (sous == nullptr) LeverErreurParCode(9, n);
  sous->SetNumeroCible(n);
  return sous;
}

// The council convocations (with laisser: only those of sessions still to come) and the council
// unavailabilities of the guardian; the record itself unchanged (131, 9, none on a refusal).
TResultat* rsoEnleverContraintes(TOrdreDBReseauModal* o) {
  const std::uint32_t n = rsoCible(o);
  const bool laisser = o->GetBooleen(0);
  return o->TraiterForme(ModuleResponsable, 9, NumeroAucun, [&] {
    o->AllerAExistant(n);
    // The flag goes to the convocations alone; the unavailabilities on the next line are removed
    // whatever its value. AvecEcriture is not tested here, as the order, and with it the mode, is
    // handed to both calls.
    SupprimerArticlesDePersonne(o, liens::ConvocationsResponsable, n, laisser);
    SupprimerArticlesDePersonne(o, liens::IndisponibilitesResponsable, n);
  });
}

// The meetings of the guardian, each deleted or the guardian detached from it, by the
// meetings' order.
void rsoRencontres(TOrdreDBReseauModal* o, std::uint32_t n) {
  TNetGenre* liensRencontres = TableDuGenre(o->Base(), liens::GenreRencontreResponsable);
  // A set, because several links can lead to the same meeting: links to meetings 12, 12 and 30
  // give 12 and 30, and the meetings' order receives each once.
  std::set<std::uint32_t> rencontres;
  for (std::uint32_t l : ArticlesReferencant(liensRencontres, "NumeroResponsable", n)) {
    std::uint32_t r = 0;
    // Links that cannot be read or that name no meeting are passed over.
    if (LireNombreChampGenre(liensRencontres, l, "NumeroRencontre", r) && r != 0) rencontres.insert(r);
  }
  if (rencontres.empty()) return;
  TNetGenre* t = TableDuGenre(o->Base(), liens::GenreRencontre);
  if (t == nullptr) return;
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t r : rencontres) (void)tableau->Ajouter(r);
  // The array belongs to tableau, which lives to the end of this function and so outlasts the
  // execution below.
  TOrdreDBReseauModal* ordre = CreerOrdreGenre(t->Genre(), liens::OrdreRencontreOuDetacher, t, o->GetMode(), tableau.get());
  if (ordre == nullptr) LeverErreurParCode(9, n);
  // Parameter 0 tells the meetings' order which guardian to detach when a meeting is kept.
  ordre->SetCardinal(0, n);
  ordre->ExecuterEnLocal();
}

// Missing 3; then what points to the guardian goes, in this order and the order's mode: its
// council constraints, meeting availabilities, meetings (each deleted or the guardian detached),
// letters, text messages, resource modifications, publications, its places in the students'
// guardians records, its password; then, unless checking only, the guardian. A refusal fails
// the order (131, 9, the guardian).
TResultat* rsoSupprimer(TOrdreDBReseauModal* o) {
  // The dependents are handled in both modes, so a check also reports a refusal coming from one of
  // them. Removing the guardian first would leave records pointing to a number that no longer
  // exists.
  const std::uint32_t n = rsoCible(o);
  return o->TraiterForme(ModuleResponsable, 9, n, [&] {
    o->AllerAExistant(n);
    TOrdreDBReseauUnitaire* enlever = rsoSousOrdre(o, "TOrdreEnleverContraintesDeResponsableDelegue", n);
    // False, so that convocations to past sessions go as well; kept ones would point to the
    // deleted guardian.
    enlever->SetBooleen(0, false);
    enlever->ExecuterEnLocal();
    SupprimerArticlesDePersonne(o, liens::DisponibilitesResponsable, n);
    rsoRencontres(o, n);
    SupprimerArticlesDePersonne(o, liens::CourriersResponsable, n);
    SupprimerArticlesDePersonne(o, liens::SMSResponsable, n);
    TNetBase* base = o->Base();
    ExecuterTableauDeGenre(o, "MODIFICATIONRESSOURCE", "TOrdreSupprimerTableauDeModificationsRessource",
                           ModificationsDeRessource(base, 6, n), n);
    ExecuterTableauDeGenre(o, "PUBLICATION", "TOrdreSupprimerTableauDePublications", PublicationsDeRessource(base, 6, n),
                           n);
    TNetGenre* responsablesEleve = TableDuGenre(base, "RESPONSABLESELEVE");
    // Both columns feed one set: a record naming the guardian as first and as second appears once
    // in the array.
    std::set<std::uint32_t> places;
    for (const char* champ : {"Responsable1", "Responsable2"})
      for (std::uint32_t r : ArticlesReferencant(responsablesEleve, champ, n)) places.insert(r);
    if (!places.empty()) {
      auto tableau = CreerPossede<TArrayOfNumero>();
      for (std::uint32_t r : places) (void)tableau->Ajouter(r);
      TOrdreDBReseauModal* ordre = CreerOrdreGenre(responsablesEleve->Genre(),
                                                   "TOrdreAffecterResponsableParDefautATableauResponsablesEleve",
                                                   responsablesEleve, o->GetMode(), tableau.get());
      // Without this order the students' records would keep the guardian, so its absence stops the
      // deletion.
      if (ordre == nullptr) LeverErreurParCode(9, n);
      ordre->SetCardinal(0, n);
      ordre->ExecuterEnLocal();
    }
    // A number of 0 means that no password is stored, and then there is nothing to delete.
    if (const std::uint32_t h = TMotDePasseHache::Numero(base, ProprietaireMotDePasse::Responsable, n))
      ExecuterTableauDeGenre(o, "MOTDEPASSE", "TOrdreSupprimerTableauDeMotsDePasse", {h}, n);
    if (!o->AvecEcriture()) return;
    // Repositions the table: the first sub-order works on this same table and the others run in
    // between, so the current record may no longer be the guardian.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// The delegate status: given, or kept off, by the field; taken from a delegate, the mark off and
// the council constraints removed, unless every guardian of a base that does not keep its
// students one by one is a delegate: then the guardian is deleted (131, 9, none on a refusal).
TResultat* rsoChangerStatutDelegue(TOrdreDBReseauModal* o) {
  const std::uint32_t n = rsoCible(o);
  // These indexes must match the order of rsoProprietesStatut and of the SetBooleen calls in the
  // two procedures that start this order.
  const bool estDelegue = o->GetBooleen(0), gestionParEleve = o->GetBooleen(1), laisser = o->GetBooleen(2);
  return o->TraiterForme(ModuleResponsable, 9, NumeroAucun, [&] {
    o->AllerAExistant(n);
    TR a;
    (void)TAccesResponsables::LireArticle(o->Base(), n, a);
    // Covers the cases with nothing to remove: becoming a delegate, staying one, or staying
    // without the status. What follows concerns a delegate losing it.
    if (a.EstDelegue == 0 || estDelegue) {
      TOrdreDBReseauUnitaire* champ = rsoSousOrdre(o, "TOrdreModifierEstDelegueResponsable", n);
      champ->SetCardinal(0, estDelegue ? 1 : 0);
      champ->ExecuterEnLocal();
      return;
    }
    // With 40 guardians of whom 12 are delegates the counts differ, so the guardian is kept and
    // loses the mark. With 40 out of 40 and gestionParEleve false, the guardian is deleted. The
    // counts must be taken before the mark is cleared, or they would no longer be equal.
    if (gestionParEleve || TAccesResponsables::NombreDelegues(o->Base()) != TAccesResponsables::Nombre(o->Base())) {
      TOrdreDBReseauUnitaire* champ = rsoSousOrdre(o, "TOrdreModifierEstDelegueResponsable", n);
      champ->SetCardinal(0, 0);
      champ->ExecuterEnLocal();
      TOrdreDBReseauUnitaire* enlever = rsoSousOrdre(o, "TOrdreEnleverContraintesDeResponsableDelegue", n);
      // The caller's choice about past sessions is passed on here, whereas rsoSupprimer forces
      // false.
      enlever->SetBooleen(0, laisser);
      enlever->ExecuterEnLocal();
    } else {
      TOrdreDBReseauUnitaire* suppression = rsoSousOrdre(o, "TOrdreSupprimerResponsable", n);
      suppression->SetBooleen(0, false);
      suppression->ExecuterEnLocal();
    }
  });
}

// The guardian's password: the order carries its hash (an older program's order its scrambled
// form, hashed here); an empty one removes it. Missing 3; unless checking only, the hash.
TResultat* rsoModifierMotDePasse(TOrdreDBReseauModal* o) {
  const std::uint32_t n = rsoCible(o);
  return o->TraiterForme(ModuleResponsable, 4, n, [&] {
    o->AllerAExistant(n);
    const std::string parametre = o->GetChaine(0);
    const std::string hachage = TMotDePasseHache::HachageDeParametre(parametre);
    // A parameter that yields no hash is refused; writing the empty result would remove the
    // password instead of changing it.
    if (!parametre.empty() && hachage.empty()) LeverErreurParCode(4, n);
    if (!o->AvecEcriture()) return;
    // Reached with an empty hash when the parameter was empty, which is how the password is
    // removed.
    TResultatParCode::LeverSiErreur(TMotDePasseHache::Ecrire(o->Base(), ProprietaireMotDePasse::Responsable, n, hachage));
  });
}

// The three texts take parameters 0 to 2 and the civility declared below comes next, hence
// GetCardinal(3) in rsoCreer and SetCardinal(3) in CreerResponsable.
constexpr std::array<std::uint8_t, 3> rsoCreation{rsNom, rsPrenoms, rsAdresse1};
constexpr TProprieteDeclaree rsoProprietesCreation[] = {{"NumeroCivilite", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* rsoGenresCreation[] = {"CIVILITE"};
constexpr TProprieteDeclaree rsoProprietesEnlever[] = {
    {"LaisserDansAnciensConseils", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
// Shared by the unit order and its array form, so both take the same three parameters in the same
// order.
constexpr TProprieteDeclaree rsoProprietesStatut[] = {
    {"EstDelegue", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"GestionParEleve", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"LaisserDansAnciensConseils", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
constexpr TProprieteDeclaree rsoProprietesMotDePasse[] = {{"MotDePasse", "STRING", tkLString, nullptr, true, -1}};

// A view on the constant field table, which has static storage, so the rows can hold it for the
// life of the program.
constexpr std::span<const TChampGenre> rsoC{ChampsDesResponsables};
using F = FormeOrdre;

}  // namespace

// Row for a change of one field on one guardian, handled by rsoModifierChamp.
#define BV_RS_CHAMP(classe, champ, parametre) \
  {classe, &GenreResponsable, rsoC, F::ModifierChamp, champ, parametre, nullptr, {}, &rsoModifierChamp}
// Two rows: the unit one, and an array one that has no handler of its own but names the unit class
// to apply to its guardians.
#define BV_RS_CHAMPS(unite, tableau, champ, parametre) \
  BV_RS_CHAMP(unite, champ, parametre), {tableau, &GenreResponsable, rsoC, F::ModifierChampTableau, champ, parametre, unite}
// The class names are the keys by which the procedures below and the sub-orders above ask for an
// order; a name changed here alone makes those requests fail at run time. constinit guarantees
// that the table is ready before any dynamic initialisation.
constinit const TClasseOrdreGenre OrdresDesResponsables[NombreOrdresResponsable] = {
    {"TOrdreCreerResponsablesParDefaut", &GenreResponsable, rsoC, F::ParDefaut},
    {"TOrdreCreerResponsableSurModele", &GenreResponsable, rsoC, F::CreerSurModele, -1, nullptr, nullptr, {},
     &rsoCreerSurModele},
    {"TOrdreCreerResponsable", &GenreResponsable, rsoC, F::Creer, -1, nullptr, nullptr, rsoCreation, &rsoCreer,
     rsoProprietesCreation, rsoGenresCreation},
    {"TOrdreSupprimerResponsable", &GenreResponsable, rsoC, F::Supprimer, -1, nullptr, nullptr, {}, &rsoSupprimer},
    {"TOrdreSupprimerTableauDeResponsables", &GenreResponsable, rsoC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerResponsable"},
    {"TOrdreModifierResponsableSurModele", &GenreResponsable, rsoC, F::ModifierSurModele, -1, nullptr, nullptr, {},
     &rsoModifierSurModele},
    BV_RS_CHAMP("TOrdreModifierNomResponsable", rsNom, "Nom"),
    BV_RS_CHAMP("TOrdreModifierPrenomsResponsable", rsPrenoms, "Prenoms"),
    BV_RS_CHAMP("TOrdreModifierIdPrvResponsable", rsIdPrv, "IdPrv"),
    BV_RS_CHAMP("TOrdreModifierAdresse1Responsable", rsAdresse1, "Adresse1"),
    BV_RS_CHAMP("TOrdreModifierAdresse2Responsable", rsAdresse2, "Adresse2"),
    BV_RS_CHAMP("TOrdreModifierAdresse3Responsable", rsAdresse3, "Adresse3"),
    BV_RS_CHAMP("TOrdreModifierAdresse4Responsable", rsAdresse4, "Adresse4"),
    BV_RS_CHAMP("TOrdreModifierCodePostalResponsable", rsCodePostal, "CodePostal"),
    BV_RS_CHAMPS("TOrdreModifierVilleResponsable", "TOrdreModifierVilleTableauResponsables", rsVille, "NumeroVille"),
    BV_RS_CHAMPS("TOrdreModifierProfessionResponsable", "TOrdreModifierProfessionTableauResponsables", rsProfession,
                 "NumeroProfession"),
    BV_RS_CHAMPS("TOrdreModifierSituationResponsable", "TOrdreModifierSituationTableauResponsables", rsSituation,
                 "NumeroSituation"),
    BV_RS_CHAMPS("TOrdreModifierPaysResponsable", "TOrdreModifierPaysTableauResponsables", rsPays, "NumeroPays"),
    BV_RS_CHAMP("TOrdreModifierEMailResponsable", rsEMail, "Email"),
    BV_RS_CHAMPS("TOrdreModifierCiviliteResponsable", "TOrdreModifierCiviliteTableauResponsables", rsCivilite,
                 "NumeroCivilite"),
    BV_RS_CHAMP("TOrdreModifierTelephoneResponsable", rsTelephone, "Telephone"),
    BV_RS_CHAMP("TOrdreModifierTelephonePortableResponsable", rsPortable, "TelephonePortable"),
    BV_RS_CHAMP("TOrdreModifierAutreTelephoneResponsable", rsAutreTelephone, "AutreTelephone"),
    BV_RS_CHAMPS("TOrdreModifierAvecSMSResponsable", "TOrdreModifierAvecSMSTableauResponsables", rsAvecSMS, "AvecSMS"),
    BV_RS_CHAMPS("TOrdreModifierAdressePriveeResponsable", "TOrdreModifierAdressePriveeTableauResponsables",
                 rsAdressePrivee, "AdressePrivee"),
    BV_RS_CHAMP("TOrdreModifierNbEnfantsAChargeResponsable", rsNbEnfants, "NbEnfantsACharge"),
    BV_RS_CHAMP("TOrdreModifierNbEnfantsACharge2ndDegResponsable", rsNbEnfants2, "NbEnfantsACharge2ndDeg"),
    BV_RS_CHAMPS("TOrdreModifierEstDelegueResponsable", "TOrdreModifierEstDelegueTableauResponsables", rsDelegue,
                 "EstDelegue"),
    {"TOrdreEnleverContraintesDeResponsableDelegue", &GenreResponsable, rsoC, F::Unitaire, -1, nullptr, nullptr, {},
     &rsoEnleverContraintes, rsoProprietesEnlever},
    {"TOrdreChangerStatutDelegueResponsable", &GenreResponsable, rsoC, F::Unitaire, -1, nullptr, nullptr, {},
     &rsoChangerStatutDelegue, rsoProprietesStatut},
    {"TOrdreChangerStatutDelegueTableauResponsables", &GenreResponsable, rsoC, F::Tableau, -1, nullptr,
     "TOrdreChangerStatutDelegueResponsable", {}, nullptr, rsoProprietesStatut},
    {"TOrdreModifierMotDePasseResponsable", &GenreResponsable, rsoC, F::Unitaire, -1, nullptr, nullptr, {},
     &rsoModifierMotDePasse, rsoProprietesMotDePasse},
};
#undef BV_RS_CHAMP
#undef BV_RS_CHAMPS

// ---------------------------------------------------------------------------
// Procedures

namespace {

// Gives null when the base has no guardian table. The procedures test for null before setting
// parameters and leave the final answer to rsoProcedure.
TOrdreDBReseauModal* rsoOrdre(TNetBase* base, const char* classe, std::uint8_t mode, TArrayOfNumero* tableau = nullptr) {
  TNetGenre* t = TAccesResponsables::Table(base);
  return t != nullptr ? CreerOrdreGenre(GenreResponsable, classe, t, mode, tableau) : nullptr;
}

// Common end of the procedures. The caller's result is cleared first, so that a null order returns
// false without leaving an old pointer there.
bool rsoProcedure(TOrdreDBReseauModal* o, TResultatParCode** resultat, bool creation = false) {
  if (resultat != nullptr) *resultat = nullptr;
  if (o == nullptr) return false;
  // A creation goes through its own execution path except in mode 1, where it runs like the other
  // orders.
  return creation && o->GetMode() != 1 ? ExecuterCreationGenre(o, resultat) : ExecuterOrdreGenre(o, resultat);
}

// Fills whichever of the two order types holds a model. A null order fails both casts and comes
// back as it is, so calls can be nested without a test.
TOrdreDBReseauModal* rsoAvecModele(TOrdreDBReseauModal* o, const TR& modele) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(o)) c->Modele.assign(p, p + sizeof modele);
  if (auto* u = dynamic_cast<TOrdreGenreUnitaire*>(o)) u->Modele.assign(p, p + sizeof modele);
  return o;
}

}  // namespace

// The model is copied into the order as bytes, so its size matches the one the handler checks. The
// last argument marks a creation.
bool CreerResponsableSurModele(TNetBase* base, const TypeResponsable& modele, TResultatParCode** resultat,
                               std::uint8_t mode) {
  return rsoProcedure(rsoAvecModele(rsoOrdre(base, "TOrdreCreerResponsableSurModele", mode), modele), resultat, true);
}

bool CreerResponsable(TNetBase* base, std::string_view nom, std::string_view prenoms, std::string_view adresse1,
                      std::uint32_t civilite, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = rsoOrdre(base, "TOrdreCreerResponsable", mode);
  if (o != nullptr) {
    // A scratch record used to cut the texts to 20, 25 and 32 before they become parameters, with
    // the same widths as rsoCreer.
    TR a;
    EcrireTexteCourt(&a.Nom, 20, nom);
    EcrireTexteCourt(&a.Prenoms, 25, prenoms);
    EcrireTexteCourt(&a.Adresse1, 32, adresse1);
    o->SetChaine(0, LireTexteCourt(&a.Nom));
    o->SetChaine(1, LireTexteCourt(&a.Prenoms));
    o->SetChaine(2, LireTexteCourt(&a.Adresse1));
    o->SetCardinal(3, civilite);
  }
  return rsoProcedure(o, resultat, true);
}

// No number is passed: the guardian meant is the table's current record, which the caller must
// have set beforehand.
bool SupprimerResponsableCourant(TNetBase* base, bool forcer, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = rsoOrdre(base, "TOrdreSupprimerResponsable", mode);
  if (o != nullptr) o->SetBooleen(0, forcer);
  return rsoProcedure(o, resultat);
}

bool SupprimerTableauDeResponsables(TNetBase* base, TArrayOfNumero* responsables, TResultatParCode** resultat,
                                    std::uint8_t mode) {
  return rsoProcedure(rsoOrdre(base, "TOrdreSupprimerTableauDeResponsables", mode, responsables), resultat);
}

// The ident inside the model does not choose the guardian; the handler replaces it with that of
// the target.
bool ModifierResponsableSurModele(TNetBase* base, const TypeResponsable& modele, TResultatParCode** resultat,
                                  std::uint8_t mode) {
  return rsoProcedure(rsoAvecModele(rsoOrdre(base, "TOrdreModifierResponsableSurModele", mode), modele), resultat);
}

bool ModifierChampResponsable(TNetBase* base, const char* classe, std::string_view texte, TResultatParCode** resultat,
                              std::uint8_t mode) {
  TOrdreDBReseauModal* o = rsoOrdre(base, classe, mode);
  // Rows without a field hold -1, which must not be used as an index.
  if (const TClasseOrdreGenre* l = LigneDeOrdre(o); l != nullptr && l->Champ >= 0) {
    const TChampGenre& c = ChampsDesResponsables[static_cast<std::size_t>(l->Champ)];
    // Room for the widest text of the table, 50 for the e-mail. The text is cut to the width of
    // its own field: a postal code given as ABCDEFG is sent as ABCDE.
    TTexteCourt<255> t;
    EcrireTexteCourt(&t, c.Taille, texte);
    o->SetChaine(0, LireTexteCourt(&t));
  }
  return rsoProcedure(o, resultat);
}

// For numbers, flags and references. The value is sent in full and rsoModifierChamp reduces it to
// the size of the field.
bool ModifierChampResponsable(TNetBase* base, const char* classe, std::uint32_t valeur, TResultatParCode** resultat,
                              std::uint8_t mode) {
  TOrdreDBReseauModal* o = rsoOrdre(base, classe, mode);
  if (o != nullptr) o->SetCardinal(0, valeur);
  return rsoProcedure(o, resultat);
}

bool ModifierChampResponsableNumero(TNetBase* base, std::uint32_t n, const char* classe, std::uint32_t valeur,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  // Cleared here too, since the two early returns do not reach rsoProcedure.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TAccesResponsables::Table(base);
  if (t == nullptr) return false;
  // Declared before the move and alive until the return, so it covers both the change of position
  // and the order run on it.
  const TPositionGardee garde(t);
  // The order below takes the current record as its target, so the move has to succeed first;
  // otherwise error 3 is reported with the number asked for.
  if (!t->AllerA(n)) {
    (void)TResultatParCode::Succes(Creer<TResultatParCode>(ModuleResponsable, 3, n), resultat);
    return false;
  }
  return ModifierChampResponsable(base, classe, valeur, resultat, mode);
}

// The class must be an array form, such as those made by BV_RS_CHAMPS; the same value is applied
// to all the guardians listed.
bool ModifierChampTableauResponsables(TNetBase* base, const char* classe, TArrayOfNumero* responsables,
                                      std::uint32_t valeur, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = rsoOrdre(base, classe, mode, responsables);
  if (o != nullptr) o->SetCardinal(0, valeur);
  return rsoProcedure(o, resultat);
}

bool ModifierIdPrvResponsable(TNetBase* base, std::uint32_t idPrv, TResultatParCode** resultat, std::uint8_t mode) {
  return ModifierChampResponsable(base, "TOrdreModifierIdPrvResponsable", idPrv, resultat, mode);
}

bool ChangerStatutDelegueResponsable(TNetBase* base, bool estDelegue, bool gestionParEleve, bool laisser,
                                     TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = rsoOrdre(base, "TOrdreChangerStatutDelegueResponsable", mode);
  if (o != nullptr) {
    o->SetBooleen(0, estDelegue);
    o->SetBooleen(1, gestionParEleve);
    o->SetBooleen(2, laisser);
  }
  return rsoProcedure(o, resultat);
}

// Because the array form applies the unit order to one guardian after another, the comparison of
// delegates with guardians is made again for each, on the counts of that moment.
bool ChangerStatutDelegueTableauResponsables(TNetBase* base, TArrayOfNumero* responsables, bool estDelegue,
                                             bool gestionParEleve, bool laisser, TResultatParCode** resultat,
                                             std::uint8_t mode) {
  TOrdreDBReseauModal* o = rsoOrdre(base, "TOrdreChangerStatutDelegueTableauResponsables", mode, responsables);
  if (o != nullptr) {
    o->SetBooleen(0, estDelegue);
    o->SetBooleen(1, gestionParEleve);
    o->SetBooleen(2, laisser);
  }
  return rsoProcedure(o, resultat);
}

bool ModifierMotDePasseResponsable(TNetBase* base, std::string_view motDePasse, TResultatParCode** resultat,
                                   std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  // Hashed before the order is built, so the clear password is not among its parameters. An empty
  // password stays empty and asks for removal.
  const std::string hachage = motDePasse.empty() ? std::string() : platform::HacherMotDePasse(motDePasse);
  // A failed hash must not go further: sent as an empty string, it would remove the existing
  // password. The caller gets false and no result object.
  if (!motDePasse.empty() && hachage.empty()) return false;
  TOrdreDBReseauModal* o = rsoOrdre(base, "TOrdreModifierMotDePasseResponsable", mode);
  if (o != nullptr) o->SetChaine(0, hachage);
  return rsoProcedure(o, resultat);
}

}  // namespace brevanor
