// The declarations of the discipline and GEP discipline kinds and their own orders: the
// default article, the protected field orders, and the deletions that repoint every record
// naming the deleted one before it goes.
#include "model/reference/Disciplines.h"

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/ServicesDisciplines.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TDi = TypeDiscipline;
using TDg = TypeDisciplineGEP;

// ---------------------------------------------------------------------------
// Discipline

enum : std::uint8_t {
  // Each enumerator is the position of a field in discChamps, so both must keep the same order;
  // the keys, the dump, the verifier and the orders designate a field by this number alone.
  dcIdent,
  dcNom,
  dcHSA,
  dcRestitution,
  dcNombrePoste,
  dcGEP,
  dcLibelle,
  dcHSALue,
  dcRestitutionLue
};
// The third argument is the offset in the 56-byte network record. A text takes one length byte
// plus its characters: the name fills 4 to 12, so HSADiscipline can start at 16, and the label
// fills 40 to 55, the last byte. The two working fields have no network place and never travel in
// the current layout.
constexpr std::array discChamps{
    ChampEntier("Ident", offsetof(TDi, Ident), 0),
    ChampTexte("Nom", offsetof(TDi, Nom), 4, LongueurNomDiscipline),
    ChampReel("HSADiscipline", offsetof(TDi, HSADiscipline), 16),
    ChampReel("RestitutionMoyens", offsetof(TDi, RestitutionMoyens), 24),
    ChampEntier("NombrePoste", offsetof(TDi, NombrePoste), 32),
    ChampReference("DisciplineGEP", offsetof(TDi, DisciplineGEP), 36, "DISCIPLINEGEP", "Discipline GEP Inexistante",
                   84),
    ChampTexte("Libelle", offsetof(TDi, Libelle), 40, LongueurLibelleDiscipline),
    ChampEntier("HSALue", offsetof(TDi, HSALue), SansReseau),
    ChampEntier("RestitutionLue", offsetof(TDi, RestitutionLue), SansReseau),
};
// Index 3 is the key the rename check and the merge search by, with a record whose name alone has
// been prepared.
constexpr std::array<std::uint8_t, 1> discCle3{dcNom};
constexpr std::array<std::uint8_t, 1> discCle4{dcGEP};
constexpr std::array<std::uint8_t, 1> discCle5{dcLibelle};
constexpr std::array<std::uint8_t, 2> discCle6{dcLibelle, dcNom};
// Only the name is unique: several disciplines may share a label or a GEP discipline, and index 6
// orders equal labels by name.
constexpr std::array discIndex{TIndexGenre{3, discCle3, true}, TIndexGenre{4, discCle4, false},
                               TIndexGenre{5, discCle5, false}, TIndexGenre{6, discCle6, false}};

// Older layouts: the durations are 4-byte counts at 16 and 28 (minutes; hundredths of an hour
// for the restitution before 11), read into the working fields and made durations.
constexpr std::array<std::int32_t, 9> discDecalagesAnciens{0, 4, -1, -1, 32, 36, 40, 16, 28};
void discCompleter(void* memoire, bool centiemes) {
  auto* d = static_cast<TDi*>(memoire);
  TDuree hsa, restitution;
  hsa.DepuisUnites(1440, static_cast<std::int32_t>(d->HSALue));
  if (centiemes)
    restitution.DepuisCentiemes(static_cast<std::int32_t>(d->RestitutionLue));
  else
    restitution.DepuisUnites(1440, static_cast<std::int32_t>(d->RestitutionLue));
  d->HSADiscipline = hsa.Valeur();
  d->RestitutionMoyens = restitution.Valeur();
  // The counts are cleared once converted, so an upgraded record is no different from one read in
  // the current layout.
  d->HSALue = 0;
  d->RestitutionLue = 0;
}
// A layout's completion takes only the record's memory, so the unit of the restitution is fixed by
// one small function per layout.
void discCompleterAvant1100(void* memoire) { discCompleter(memoire, true); }
void discCompleterAvant1300(void* memoire) { discCompleter(memoire, false); }
// Both older layouts have the same size and offsets; only the completion function tells hundredths
// of an hour from minutes.
constexpr std::array discAnciennes{TFormeAncienne{1100, 56, discDecalagesAnciens, 0, &discCompleterAvant1100},
                                   TFormeAncienne{1300, 56, discDecalagesAnciens, 0, &discCompleterAvant1300}};

// Dumped durations read as hours and minutes, not as the fraction of a day that is stored.
std::string discTexteDuree(double jours) {
  std::string texte;
  TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(jours), texte);
  return texte;
}
std::string discTexteNombre(std::uint32_t valeur) { return std::to_string(valeur); }
constexpr std::array discDump{
    TElementDump{"Nom = '%s';", dcNom},
    TElementDump{"HSADiscipline = %s;", dcHSA, nullptr, {}, &discTexteDuree},
    TElementDump{"RestitutionMoyens = %s;", dcRestitution, nullptr, {}, &discTexteDuree},
    TElementDump{"NombrePoste = %s;", dcNombrePoste, &discTexteNombre},
    TElementDump{"DisciplineGEP = %d;", dcGEP},
    TElementDump{"Libelle = '%s';", dcLibelle},
};
// The order is named by its class string, which must stay the one declared in discOrdres for the
// single discipline.
constexpr std::array discVerif{
    TVerificateurGenre{dcGEP, "NumeroDisciplineGEP", "TOrdreModifierDisciplineGEPDiscipline", true}};
constexpr std::array<std::uint8_t, 1> discCreation{dcNom};

// Copies the record out of the order's buffer, which must already be positioned by AllerAExistant.
// Working on a copy keeps the values through later searches and moves of the table.
TDi discCourant(TOrdreDBReseauModal* o) {
  TDi d;
  std::memcpy(&d, o->Tampon(), sizeof d);
  return d;
}

// The caller owns the array returned; gepSupprimer holds it in a TPossede for as long as the order
// needs it.
TArrayOfNumero* discTableau(const std::vector<std::uint32_t>& numeros) {
  auto* tableau = Creer<TArrayOfNumero>();
  for (std::uint32_t n : numeros) tableau->Ajouter(n);
  return tableau;
}

// The default article: when no discipline has the empty name, the creation of one runs in
// this order's mode; its failure goes under (24, 7, none).
TResultat* discParDefaut(TOrdreDBReseauModal* o) {
  // No table or an empty-named article already there is a success with nothing to do, so running
  // the order twice does not create a second one.
  TNetBase* base = o->Base();
  if (TDiscipline::Table(base) == nullptr || TDiscipline::NumeroVide(base) != 0) return nullptr;
  TResultatParCode* cumul = nullptr;
  auto* ordre = static_cast<TOrdreDBReseauCreation*>(
      CreerOrdreGenre(GenreDiscipline, "TOrdreCreerDiscipline", o->Table(), o->GetMode()));
  if (ordre == nullptr) return Creer<TResultatParCode>(ModuleDiscipline, 7, NumeroAucun);
  // The empty name is what makes the created record the no-discipline article: NumeroVide and the
  // protection tests recognise it by that alone.
  ordre->SetChaine(0, "");
  (void)ordre->ExecuterEnLocalEtCumuler(0, cumul, ModuleDiscipline, 7, NumeroAucun);
  return cumul;
}

// The name, label and GEP discipline of a discipline: 11 for a GEP discipline that did not
// convert or names none (with the value), 3 when missing, 8 for the no-discipline article;
// a name another discipline has (case ignored) is a refused write, 4, whatever the mode.
TResultat* discModifierProtege(TOrdreDBReseauModal* o) {
  // Three orders share this function, and the row of the order's class tells which field is being
  // changed.
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const TClasseOrdreGenre* ligne = LigneDeOrdre(o);
  // Each LeverErreurParCode leaves the whole body: the lines after one rely on it, as with t,
  // which is used without another test once the missing table has been refused.
  return o->TraiterForme(ModuleDiscipline, 4, n, [&] {
    TNetBase* base = o->Base();
    // The value is checked before the discipline itself, so a bad GEP discipline answers 11 even
    // when the target is missing too. Zero passes without a lookup, since it means no GEP
    // discipline.
    if (ligne->Champ == dcGEP) {
      const std::uint32_t gep = o->GetCardinal(0);
      if (o->GetErreurConversion() || (gep != 0 && !ExisteDisciplineGEP(base, gep))) LeverErreurParCode(11, gep);
    }
    TNetGenre* t = TDiscipline::Table(base);
    if (t == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    TDi d = discCourant(o);
    // The test is made on the stored name, before the new one is written into the copy, and it
    // protects the label and the GEP discipline of that article as well as its name.
    if (d.Nom.Longueur == 0) LeverErreurParCode(8, n);
    switch (ligne->Champ) {
      case dcNom: {
        // A longer name is cut to 8 characters before the search, so uniqueness is judged on what
        // will be stored: MATHEMATIQUES is looked up as MATHEMAT.
        EcrireTexteCourt(&d.Nom, LongueurNomDiscipline, TexteCoupe(o->GetChaine(0), LongueurNomDiscipline));
        const std::uint32_t autre = t->ChercherCle(3, &d);
        // Finding n itself is allowed, which lets a discipline be renamed to its own name or
        // change only its case. Renaming to the empty name finds the no-discipline article, when
        // there is one, and is refused here.
        if (autre != 0 && autre != n) LeverErreurParCode(4, n);
        break;
      }
      case dcLibelle:
        EcrireTexteCourt(&d.Libelle, LongueurLibelleDiscipline,
                         TexteCoupe(o->GetChaine(0), LongueurLibelleDiscipline));
        break;
      // The GEP discipline is the only other field routed to this function; a new field sent here
      // without its own case would overwrite the GEP discipline.
      default: d.DisciplineGEP = o->GetCardinal(0);
    }
    // Checking only stops here, after every refusal has had its chance and before the buffer is
    // touched.
    if (!o->AvecEcriture()) return;
    // The key search came after the first positioning, so the order returns to n before the full
    // copy replaces the buffer and is written.
    o->AllerAExistant(n);
    std::memcpy(o->Tampon(), &d, sizeof d);
    o->EcrireModification(n);
  });
}

// The records of the course table that name the discipline, any status.
std::vector<std::uint32_t> discCours(TNetBase* base, std::uint32_t discipline) {
  std::vector<std::uint32_t> cours;
  TNetGenre* t = TCours::Table(base);
  // Without a course table no course can name the discipline, so the list is empty and the
  // deletion goes on.
  if (t == nullptr || t->Curseur() == nullptr) return cours;
  TypeCours c;
  // Positions run from 1 to the number of records, both included, and one that yields no number is
  // skipped. The numbers are gathered in full before the caller changes a course, so the changes
  // cannot disturb the walk.
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
    const std::uint32_t numero = TypeQo::LireALaPosition(t->Curseur(), 1, p, &c);
    if (numero != 0 && c.Discipline == discipline) cours.push_back(numero);
  }
  return cours;
}

// One group of records naming the discipline given the replacement through the installed
// kinds, in the order's mode; nothing when none names it. Without the kinds' services the
// records cannot be known: refused (9).
void discRattacher(TOrdreDBReseauModal* o, RattachementDiscipline groupe, std::uint32_t n, std::uint32_t remplacant) {
  // The services are needed even to learn that a group is empty, so without them a deletion is
  // refused even for a discipline nobody uses.
  IRattachementsDisciplines* r = RattachementsDisciplines(o->Base());
  if (r == nullptr) LeverErreurParCode(9, n);
  const std::vector<std::uint32_t> numeros = r->Rattaches(groupe, n);
  if (numeros.empty()) return;
  TResultat* erreur = r->Rattacher(groupe, numeros, remplacant, o->GetMode());
  // A null result is a success; anything else is raised, which ends the deletion before the
  // following groups are tried.
  if (erreur != nullptr) TResultatParCode::LeverSiErreur(erreur);
}

// Deleting a discipline: 3 when missing, 38 for the no-discipline article unless forced; then
// every record naming it is given the no-discipline article (forecast links, structures and
// services, the courses through the facade on every week, subjects, teachers and their
// administrative information, class forecasts), each group in this order's mode, and unless
// checking only the record goes. Any refusal fails the order (9 with the refusal attached);
// the order path undoes it whole, and checking only writes nothing.
TResultat* discSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleDiscipline, 9, n, [&] {
    TNetBase* base = o->Base();
    if (TDiscipline::Table(base) == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    // Read now, while the buffer still holds n: the work on the other tables comes next, and the
    // choice of the replacement depends on this answer.
    const bool vide = discCourant(o).Nom.Longueur == 0;
    // The force flag matters for the no-discipline article alone; deleting any other discipline
    // gives the same result with or without it.
    if (!o->GetBooleen(0) && vide) LeverErreurParCode(38, n);
    // The no-discipline article itself, forced, leaves its records without discipline.
    const std::uint32_t remplacant = vide ? 0 : TDiscipline::NumeroVide(base);
    using R = RattachementDiscipline;
    // This loop, the courses and the second loop cover the eleven kinds of use listed by the UD_
    // bits. A new kind of record naming a discipline must be added here too, or it would keep the
    // number of a deleted one.
    for (R g : {R::RelationsMatiereMEF, R::StructuresPRV, R::ServicesPrevisionnels, R::ServicesRepartition})
      discRattacher(o, g, n, remplacant);
    const std::vector<std::uint32_t> cours = discCours(base, n);
    // The timetable facade is required only when a course has to change; a base without context or
    // facade can still delete a discipline that no course names.
    if (!cours.empty()) {
      TContexteApplication* contexte = base->Contexte();
      IFacadeEmploiDuTemps* facade =
          contexte != nullptr ? ServicesEmploiDuTemps(*contexte, base->GetNumero()).Facade : nullptr;
      if (facade == nullptr ||
          !facade->ModifierDisciplineCours(o->GetMode(), cours, remplacant, TypeDomaineHebdomadaire::AnneeEntiere()))
        LeverErreurParCode(9, n);
    }
    for (R g : {R::Matieres, R::Professeurs, R::InfosProfesseur, R::ServicesClassePrev, R::StructuresClassePrev,
                R::RelationsDisciplineStructurePRV})
      discRattacher(o, g, n, remplacant);
    if (!o->AvecEcriture()) return;
    // Other tables and possibly this one have been worked on since the first positioning, so the
    // order goes back to n before deleting.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// The model must be memory of the size of TypeDiscipline; it is given the default values of the
// structure, all zero or empty.
void discInitialiserModele(TOrdreDBReseauModal*, void* modele) { *static_cast<TDi*>(modele) = TDi{}; }

// The merge of one discipline of another base: its GEP discipline is the one the merge made
// of it (none found: a conversion leaves the discipline out, another merge drops the link);
// the discipline of the same name is taken, else one is created; the correspondence noted.
TResultat* discFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || parametres->BaseSource == nullptr || table->Curseur() == nullptr) return nullptr;
  TDi d;
  std::memcpy(&d, source, sizeof d);
  // The number belongs to the source base and means nothing in this one, so it must be translated
  // before the record can be created here. The translation finds the pairs that gepFusionner
  // noted, which requires the GEP disciplines to have been merged first.
  if (d.DisciplineGEP != 0) {
    TNetGenre* sourceGEP = TableDisciplineGEP(parametres->BaseSource);
    std::uint32_t gep = d.DisciplineGEP;
    const bool traduite = sourceGEP != nullptr && parametres->Correspondances.EstCreee() &&
                          parametres->Correspondances.TraduireNumeroFusion(gep, sourceGEP);
    if (!traduite && parametres->Genre == 3) return nullptr;
    // A source number 12 noted as 4 is replaced by 4; with no pair noted the link becomes 0, never
    // the foreign 12.
    d.DisciplineGEP = traduite ? gep : 0;
  }
  // A discipline found by name is taken as it stands: its durations, label and GEP discipline are
  // not updated from the source.
  std::uint32_t cible = table->ChercherCle(3, &d);
  if (cible == 0) {
    TResultatParCode* resultat = nullptr;
    if (!CreerDisciplineSurModele(base, d, &resultat)) {
      // A creation that fails leaves this discipline out without noting a pair, and its error is
      // released instead of being returned.
      Liberer(resultat);
      return nullptr;
    }
    Liberer(resultat);
    // The creation answers only success or failure, so the new number is found by searching the
    // name again.
    cible = table->ChercherCle(3, &d);
  }
  auto* tableSource = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (cible != 0 && tableSource != nullptr) {
    // The pair is noted for a discipline found as well as for one created, so that records naming
    // the source number can be translated to the target.
    parametres->Correspondances.NoterCorrespondanceFusion(tableSource, TypeQo::ArticleCourant(source), cible);
  }
  return nullptr;
}

using F = FormeOrdre;
// The class strings are the ones passed to OrdreDiscipline and must match them exactly. An array
// order names the unit order that treats each element, so the GEP change on an array obeys
// discModifierProtege too. The two duration orders have no function of their own, so the refusals
// of discModifierProtege do not come from them.
constinit const TClasseOrdreGenre discOrdres[] = {
    {"TOrdreCreerDisciplinesParDefaut", &GenreDiscipline, discChamps, F::ParDefaut, -1, nullptr, nullptr, {},
     &discParDefaut},
    {"TOrdreCreerDisciplineSurModele", &GenreDiscipline, discChamps, F::CreerSurModele},
    {"TOrdreCreerDiscipline", &GenreDiscipline, discChamps, F::Creer, -1, nullptr, nullptr, discCreation},
    {"TOrdreSupprimerDiscipline", &GenreDiscipline, discChamps, F::Supprimer, -1, nullptr, nullptr, {},
     &discSupprimer},
    {"TOrdreSupprimerTableauDeDisciplines", &GenreDiscipline, discChamps, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerDiscipline"},
    {"TOrdreModifierNomDiscipline", &GenreDiscipline, discChamps, F::ModifierChamp, dcNom, "Nom", nullptr, {},
     &discModifierProtege},
    {"TOrdreModifierLibelleDiscipline", &GenreDiscipline, discChamps, F::ModifierChamp, dcLibelle, "Libelle", nullptr,
     {}, &discModifierProtege},
    {"TOrdreModifierHSADisciplineDiscipline", &GenreDiscipline, discChamps, F::ModifierChamp, dcHSA,
     "HSADiscipline"},
    {"TOrdreModifierRestitutionMoyensDiscipline", &GenreDiscipline, discChamps, F::ModifierChamp, dcRestitution,
     "RestitutionMoyens"},
    {"TOrdreModifierDisciplineGEPDiscipline", &GenreDiscipline, discChamps, F::ModifierChamp, dcGEP,
     "NumeroDisciplineGEP", nullptr, {}, &discModifierProtege},
    {"TOrdreModifierDisciplineGEPTableauDisciplines", &GenreDiscipline, discChamps, F::ModifierChampTableau, dcGEP,
     "NumeroDisciplineGEP", "TOrdreModifierDisciplineGEPDiscipline"},
};

// ---------------------------------------------------------------------------
// GEP discipline

enum : std::uint8_t { dgIdent, dgNom, dgLibelle, dgTraite };
// The fields follow the enumeration above. On the network they are packed: a name at 4 takes 1 + 5
// bytes, so the label starts at 10; it takes 1 + 10, so the flag sits at 21, on one byte.
constexpr std::array gepChamps{
    ChampEntier("Ident", offsetof(TDg, Ident), 0),
    ChampTexte("Nom", offsetof(TDg, Nom), 4, LongueurNomDisciplineGEP),
    ChampTexte("Libelle", offsetof(TDg, Libelle), 10, LongueurLibelleDisciplineGEP),
    ChampEntier("Traite", offsetof(TDg, Traite), 21, 1),
};
constexpr std::array<std::uint8_t, 1> gepCle3{dgNom};
constexpr std::array gepIndex{TIndexGenre{3, gepCle3, true}};
constexpr std::array gepDump{
    TElementDump{"Nom = '%s';", dgNom},
    TElementDump{"Libelle = '%s';", dgLibelle},
    TElementDump{"Traite = %s;", dgTraite, &MotBooleenDump},
};
constexpr std::array<std::uint8_t, 1> gepCreation{dgNom};

// Succeeds without creating anything: the absence of a GEP discipline is the number 0, so no
// article has to stand for it.
TResultat* gepParDefaut(TOrdreDBReseauModal*) { return nullptr; }

// Deleting a GEP discipline: 3 when missing (the kind has no protected article); the
// disciplines, GEP teachers and GEP services naming it lose it, each group in this order's
// mode, then unless checking only the record goes; a refusal fails the order (25, 9).
TResultat* gepSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleDisciplineGEP, 9, n, [&] {
    TNetBase* base = o->Base();
    if (TableDisciplineGEP(base) == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    // The list is taken before any change because clearing the field moves a discipline within
    // index 4, the index this list comes from.
    const std::vector<std::uint32_t> disciplines = TDiscipline::ListeDeDisciplineGEP(base, n);
    if (!disciplines.empty()) {
      // The order does not own the array, so it is held here until the order has run.
      TPossede<TArrayOfNumero> tableau(discTableau(disciplines));
      TOrdreDBReseauModal* ordre =
          OrdreDiscipline(base, "TOrdreModifierDisciplineGEPTableauDisciplines", o->GetMode(), 0, tableau.get());
      if (ordre == nullptr) LeverErreurParCode(9, n);
      // Zero goes through the existence check of discModifierProtege, which accepts it as no GEP
      // discipline.
      ordre->SetCardinal(0, NumeroDisciplineGEPVide());
      ordre->ExecuterEnLocal();
    }
    // Both calls need the attachment services, so a deletion is refused without them even when no
    // teacher or service names the record.
    discRattacher(o, RattachementDiscipline::ProfesseursGEP, n, NumeroDisciplineGEPVide());
    discRattacher(o, RattachementDiscipline::ServicesGEP, n, NumeroDisciplineGEPVide());
    if (!o->AvecEcriture()) return;
    // The changes above worked on other tables, so the order returns to n before the deletion.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// The merge of one GEP discipline: the one of the same name, else a new one; noted.
TResultat* gepFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  TDg g;
  std::memcpy(&g, source, sizeof g);
  // A GEP discipline of the same name keeps its own label and flag; only a missing one is created
  // from the source.
  std::uint32_t cible = table->ChercherCle(3, &g);
  if (cible == 0) {
    TResultatParCode* resultat = nullptr;
    const bool ok = CreerDisciplineGEPSurModele(base, g, &resultat);
    // The result is released before the outcome is tested, so both ways out leave nothing behind.
    Liberer(resultat);
    if (!ok) return nullptr;
    cible = table->ChercherCle(3, &g);
  }
  auto* tableSource = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (cible != 0 && tableSource != nullptr) {
    // discFusionner translates the GEP discipline of each merged discipline through these pairs;
    // without one the link is dropped or the discipline left out.
    parametres->Correspondances.NoterCorrespondanceFusion(tableSource, TypeQo::ArticleCourant(source), cible);
  }
  return nullptr;
}

constinit const TClasseOrdreGenre gepOrdres[] = {
    {"TOrdreCreerDisciplinesGEPParDefaut", &GenreDisciplineGEP, gepChamps, F::ParDefaut, -1, nullptr, nullptr, {},
     &gepParDefaut},
    {"TOrdreCreerDisciplineGEPSurModele", &GenreDisciplineGEP, gepChamps, F::CreerSurModele},
    {"TOrdreCreerDisciplineGEP", &GenreDisciplineGEP, gepChamps, F::Creer, -1, nullptr, nullptr, gepCreation},
    {"TOrdreSupprimerDisciplineGEP", &GenreDisciplineGEP, gepChamps, F::Supprimer, -1, nullptr, nullptr, {},
     &gepSupprimer},
    {"TOrdreModifierLibelleDisciplineGEP", &GenreDisciplineGEP, gepChamps, F::ModifierChamp, dgLibelle, "Libelle"},
    {"TOrdreModifierTraiteDisciplineGEP", &GenreDisciplineGEP, gepChamps, F::ModifierChamp, dgTraite, "Traite"},
};

}  // namespace

// Being constinit, the table is complete before any code runs, so its use does not depend on the
// initialization order of other units. The network size of 56 must cover the last field of
// discChamps, and changing either means declaring the present layout among the older ones.
constinit const TGenreTable GenreDiscipline{
    .Nom = "DISCIPLINE",
    .ClasseTable = "TNetDiscipline",
    .Module = ModuleDiscipline,
    .TailleMemoire = sizeof(TDi),
    .TailleReseau = 56,
    .Champs = discChamps,
    .Index = discIndex,
    .Verificateurs = discVerif,
    .Dump = discDump,
    .Anciennes = discAnciennes,
    .Ordres = discOrdres,
    .InitialiserModele = &discInitialiserModele,
    .ApresDeclaration = &InstallerRattachementsDisciplinesBase,
    .Fusionner = &discFusionner,
    .DefautsALaCreation = true,
};

// The last field ends at byte 22 within a record of 24. This kind declares no verifier and no
// older layout, as it refers to no other kind.
constinit const TGenreTable GenreDisciplineGEP{
    .Nom = "DISCIPLINEGEP",
    .ClasseTable = "TNetDisciplineGEP",
    .Module = ModuleDisciplineGEP,
    .TailleMemoire = sizeof(TDg),
    .TailleReseau = 24,
    .Champs = gepChamps,
    .Index = gepIndex,
    .Dump = gepDump,
    .Ordres = gepOrdres,
    .Fusionner = &gepFusionner,
};

// A base without the table gives null, which the procedures below pass on without setting any
// parameter.
TOrdreDBReseauModal* OrdreDiscipline(TNetBase* base, const char* classe, std::uint8_t mode, std::uint32_t discipline,
                                     TArrayOfNumero* tableau) {
  TNetGenre* t = TDiscipline::Table(base);
  if (t == nullptr) return nullptr;
  TOrdreDBReseauModal* o = CreerOrdreGenre(GenreDiscipline, classe, t, mode, tableau);
  // Only a unit order has a target. For a creation, the default article or an array the cast gives
  // null and the number is ignored.
  if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(o)) u->SetNumeroCible(discipline);
  return o;
}

TOrdreDBReseauModal* OrdreDisciplineGEP(TNetBase* base, const char* classe, std::uint8_t mode,
                                        std::uint32_t disciplineGEP, TArrayOfNumero* tableau) {
  TNetGenre* t = TableDisciplineGEP(base);
  if (t == nullptr) return nullptr;
  TOrdreDBReseauModal* o = CreerOrdreGenre(GenreDisciplineGEP, classe, t, mode, tableau);
  // The same rule as for disciplines: the number is used by unit orders only, and a null order
  // passes through.
  if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(o)) u->SetNumeroCible(disciplineGEP);
  return o;
}

namespace {
// The parameters are set on an order that exists, just before it runs; the functions given capture
// by reference, which holds because they are called before this returns.
bool discProcedure(TOrdreDBReseauModal* o, TResultatParCode** resultat,
                   const std::function<void(TOrdreDBReseauModal*)>& parametres = {}) {
  if (o != nullptr && parametres) parametres(o);
  return ExecuterOrdreGenre(o, resultat);
}
bool discExecuterCreation(TOrdreDBReseauModal* o, TResultatParCode** resultat, const void* modele, std::size_t taille) {
  // The model is copied into the order byte by byte, so the caller's record need not outlive the
  // call. The size must be that of the kind's memory record; a null model leaves the order with
  // the parameters already set.
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(o); c != nullptr && modele != nullptr) {
    const auto* p = static_cast<const std::uint8_t*>(modele);
    c->Modele.assign(p, p + taille);
  }
  return ExecuterCreationGenre(o, resultat);
}
}  // namespace

bool CreerDisciplinesParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return discProcedure(OrdreDiscipline(base, "TOrdreCreerDisciplinesParDefaut", mode), resultat);
}
bool CreerDisciplineSurModele(TNetBase* base, const TypeDiscipline& modele, TResultatParCode** resultat,
                              std::uint8_t mode) {
  return discExecuterCreation(OrdreDiscipline(base, "TOrdreCreerDisciplineSurModele", mode), resultat, &modele, sizeof modele);
}
bool CreerDiscipline(TNetBase* base, std::string_view nom, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreDiscipline(base, "TOrdreCreerDiscipline", mode);
  // The name is cut here because the creation order has no function of its own in discOrdres to do
  // it.
  if (o != nullptr) o->SetChaine(0, TexteCoupe(nom, LongueurNomDiscipline));
  return discExecuterCreation(o, resultat, nullptr, 0);
}
bool SupprimerDiscipline(TNetBase* base, std::uint32_t discipline, bool forcer, TResultatParCode** resultat,
                         std::uint8_t mode) {
  return discProcedure(OrdreDiscipline(base, "TOrdreSupprimerDiscipline", mode, discipline), resultat,
                       [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}
bool ModifierNomDiscipline(TNetBase* base, std::uint32_t discipline, std::string_view nom,
                           TResultatParCode** resultat, std::uint8_t mode) {
  // The name goes in whole: discModifierProtege cuts it before checking that it is free.
  return discProcedure(OrdreDiscipline(base, "TOrdreModifierNomDiscipline", mode, discipline), resultat,
                       [&](TOrdreDBReseauModal* o) { o->SetChaine(0, std::string(nom)); });
}
bool ModifierLibelleDiscipline(TNetBase* base, std::uint32_t discipline, std::string_view libelle,
                               TResultatParCode** resultat, std::uint8_t mode) {
  return discProcedure(OrdreDiscipline(base, "TOrdreModifierLibelleDiscipline", mode, discipline), resultat,
                       [&](TOrdreDBReseauModal* o) { o->SetChaine(0, std::string(libelle)); });
}
bool ModifierDisciplineGEPDiscipline(TNetBase* base, std::uint32_t discipline, std::uint32_t disciplineGEP,
                                     TResultatParCode** resultat, std::uint8_t mode) {
  // Passing 0 removes the link; any other number must exist or the order answers 11.
  return discProcedure(OrdreDiscipline(base, "TOrdreModifierDisciplineGEPDiscipline", mode, discipline), resultat,
                       [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, disciplineGEP); });
}
bool ModifierHSADisciplineCourante(TNetBase* base, TDuree duree, TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = TDiscipline::Table(base);
  // The target is whatever record the table's cursor is on, so the caller must position it first;
  // 0 stands for none.
  const std::uint32_t courante = t != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  return discProcedure(OrdreDiscipline(base, "TOrdreModifierHSADisciplineDiscipline", mode, courante), resultat,
                       [&](TOrdreDBReseauModal* o) { o->SetReel(0, duree.Valeur()); });
}
bool ModifierRestitutionMoyensDiscipline(TNetBase* base, std::uint32_t discipline, TDuree duree,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  // Cleared first, so that false with a null result means the base has no discipline table, and
  // not an error left by an earlier call.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TDiscipline::Table(base);
  if (t == nullptr) return false;
  if (!TDiscipline::Existe(base, discipline)) {
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModuleDiscipline, 3, discipline);
    return false;
  }
  // The position is saved around the order and restored whether it succeeds or not; a return added
  // between the two calls would leave the stack unbalanced.
  t->EmpilerPosition();
  const bool ok =
      discProcedure(OrdreDiscipline(base, "TOrdreModifierRestitutionMoyensDiscipline", mode, discipline), resultat,
                    [&](TOrdreDBReseauModal* o) { o->SetReel(0, duree.Valeur()); });
  t->DepilerPosition();
  return ok;
}
bool CreerDisciplineGEPSurModele(TNetBase* base, const TypeDisciplineGEP& modele, TResultatParCode** resultat,
                                 std::uint8_t mode) {
  return discExecuterCreation(OrdreDisciplineGEP(base, "TOrdreCreerDisciplineGEPSurModele", mode), resultat, &modele,
                      sizeof modele);
}
bool CreerDisciplineGEP(TNetBase* base, std::string_view nom, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreDisciplineGEP(base, "TOrdreCreerDisciplineGEP", mode);
  if (o != nullptr) o->SetChaine(0, TexteCoupe(nom, LongueurNomDisciplineGEP));
  return discExecuterCreation(o, resultat, nullptr, 0);
}
bool SupprimerDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP, TResultatParCode** resultat,
                            std::uint8_t mode) {
  return discProcedure(OrdreDisciplineGEP(base, "TOrdreSupprimerDisciplineGEP", mode, disciplineGEP), resultat,
                       [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); });
}
bool ModifierLibelleDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP, std::string_view libelle,
                                  TResultatParCode** resultat, std::uint8_t mode) {
  return discProcedure(OrdreDisciplineGEP(base, "TOrdreModifierLibelleDisciplineGEP", mode, disciplineGEP),
                       resultat, [&](TOrdreDBReseauModal* o) {
                         // The label is cut to 10 here, as its order has no function of its own in
                         // gepOrdres.
                         o->SetChaine(0, TexteCoupe(libelle, LongueurLibelleDisciplineGEP));
                       });
}
bool ModifierTraiteDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP, bool traite,
                                 TResultatParCode** resultat, std::uint8_t mode) {
  return discProcedure(OrdreDisciplineGEP(base, "TOrdreModifierTraiteDisciplineGEP", mode, disciplineGEP), resultat,
                       [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, traite ? 1 : 0); });
}

// The GEP disciplines are registered first, since the disciplines have a reference field that
// names that kind.
void InitialiserModuleDisciplines() {
  (void)EnregistrerGenre(GenreDisciplineGEP);
  (void)EnregistrerGenre(GenreDiscipline);
}

}  // namespace brevanor
