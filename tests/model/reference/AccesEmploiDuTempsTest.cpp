// The timetable access: course and relation write-backs, their refusals (tested before
// anything changes), their all-or-nothing transactions, the council announcements and the
// father's marks.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsRelations.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"
#include "netbase/Transactions.h"

using namespace brevanor;

namespace brevanor::test {
namespace {

// Takes ownership of the result: it is freed here, so a caller reads its message first. A nil
// result gives {0, 0}. A result of another class gives 0xFFFFFFFF twice, so an unexpected error
// can pass neither for success nor for a code that a test expects.
std::pair<std::uint32_t, std::uint32_t> accesTestCode(TResultat* r) {
  std::pair<std::uint32_t, std::uint32_t> code{0, 0};
  if (auto* e = dynamic_cast<TErreurAccesEmploiDuTemps*>(r)) code = {e->GetCodeTable(), e->GetCodeErreur()};
  else if (r != nullptr) code = {0xFFFFFFFFu, 0xFFFFFFFFu};
  Liberer(r);
  return code;
}

// Records the deletions of dependants asked for; answers a failure when asked to.
class TFaussesDependancesAcces : public IDependancesCoursAcces {
 public:
  // Kept in call order with duplicates, so a test can compare both which courses were asked for
  // and in what sequence.
  std::vector<std::pair<std::uint32_t, std::uint8_t>> Demandes;
  std::function<void(std::uint32_t)> Avant;  // what the deletion does before answering
  bool Echec = false;
  // The request is recorded first, then Avant runs, then the answer is given. A failure is
  // therefore reported after Avant has already changed the base, which is the case the rollback
  // test needs.
  TResultat* SupprimerDependances(std::uint32_t cours, std::uint8_t mode) override {
    Demandes.emplace_back(cours, mode);
    if (Avant) Avant(cours);
    return Echec ? Creer<TErreur>("dépendances") : nullptr;
  }
};

// Throws from the alternation choice, which the write-back asks after its first change.
class TAlternancesQuiLevent : public IAlternancesCours {
 public:
  std::uint32_t ChoisirAlternance(const TypeDomaineHebdomadaire&, std::uint8_t, std::uint32_t) override {
    throw std::runtime_error("panne");
  }
};

// Each test runs with a fixed clock and with a recorder in place of the deletion of dependants. A
// typical test moves the course table to a record, changes the buffer through Tampon, calls the
// access, then compares the stored record read by Lire.
class AccesEmploiDuTemps : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    // A constant time lets the tests compare DerniereModif exactly; 45000.5 has an exact binary
    // form, so plain equality on the floating value holds.
    contexte.DefinirHorloge([] { return 45000.5; });
    // The access keeps a plain pointer to a member of this fixture, so TearDown has to detach it
    // before the fixture is destroyed.
    Acces()->Dependances = &dependances;
  }
  void TearDown() override {
    Acces()->Dependances = nullptr;
    // A test may have set this to one of its local objects, which is already destroyed when
    // TearDown runs. It is cleared before the base class tears down, so nothing can call through
    // the dangling pointer.
    ServicesCours(contexte, 0).Alternances = nullptr;
    BaseRelationsEssai::TearDown();
  }
  // A typed view of the course table's record buffer. Assigning through it changes the buffer
  // only; the stored record follows when the access writes back. Call AllerA first, so that the
  // buffer holds the course meant.
  TypeCours* Tampon() { return reinterpret_cast<TypeCours*>(TableCours()->Article()); }
  std::uint32_t CreerPere() {
    TypeCours m = Modele();
    m.Parente = PC_CoursPere;
    return CreerCours(m);
  }
  TFaussesDependancesAcces dependances;
};

TEST_F(AccesEmploiDuTemps, RefusalsOfTheCourseWriteBackChangeNothing) {
  const std::uint32_t c = CreerCours(Modele(5, 2));
  TNetGenre* t = TableCours();
  // No current course: 109, whose message names the class, the table and the status.
  TypeQo::AllerA(t->Curseur(), 0);
  TResultat* r = Acces()->EnregistrerCoursCourant();
  // The status is read straight after the refused call, because the message is expected to end
  // with that same number.
  const std::string attendu = "TErreurModification/Cours : Qo_Resultat = " + std::to_string(QoStatut);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), attendu);
  // This frees r, so the message had to be compared before.
  EXPECT_EQ(accesTestCode(r), std::make_pair(1u, 109u));
  // An unknown subject: 106, the stored record back in the buffer, nothing written.
  ASSERT_TRUE(t->AllerA(c));
  Tampon()->Matiere = 9999;
  // A valid change is made beside the invalid subject: the place must also return from 7 to 5,
  // which shows that the whole buffer is restored and not just the refused field.
  Tampon()->Place = 7;
  EXPECT_EQ(accesTestCode(Acces()->EnregistrerCoursCourant()), std::make_pair(1u, 106u));
  EXPECT_EQ(Tampon()->Matiere, matiere);
  EXPECT_EQ(Tampon()->Place, 5u);
  EXPECT_EQ(Lire(c).Place, 5u);
}

TEST_F(AccesEmploiDuTemps, AWriteBackStampsTheContextClockAndAFatherTakesTheManualMode) {
  const std::uint32_t pere = CreerPere();
  TNetGenre* t = TableCours();
  struct Cas {
    const char* quoi;
    void (*changer)(TypeCours&);
    std::uint8_t mode;
  };
  // The cases run on the same father one after the other, so the second starts from the record the
  // first one stored, with its place already at 9.
  const Cas cas[] = {
      {"place only", [](TypeCours& c) { c.Place = 9; }, 0},
      {"duration", [](TypeCours& c) { c.Duree = 4; }, 5},
  };
  for (const Cas& k : cas) {
    ASSERT_TRUE(t->AllerA(pere));
    // Starting from 0 makes the result unambiguous: a 5 read back can only have been set by the
    // write-back, and a 0 shows that a change of place leaves the mode alone.
    Tampon()->ModeRepartitionReel = 0;
    k.changer(*Tampon());
    EXPECT_EQ(accesTestCode(Acces()->EnregistrerCoursCourant()), std::make_pair(0u, 0u)) << k.quoi;
    EXPECT_EQ(Lire(pere).ModeRepartitionReel, k.mode) << k.quoi;
    EXPECT_EQ(Lire(pere).DerniereModif, 45000.5) << k.quoi;
  }
}

// A write-back goes through the table's write: the hooks see the stored record against the
// change (a new duration marks the course's resources), the stored record and the buffer hold
// the change stamped, and the transaction's undo puts the record back.
TEST_F(AccesEmploiDuTemps, AWriteBackStoresTheChangeInTheTableAndTheBufferUndoably) {
  const std::uint32_t c = CreerCours(Modele(5, 2));
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  (void)AjouterRelation(c, GenreProfesseur, prof);
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  ASSERT_NE(zok, nullptr);
  TNetGenre* t = TableCours();
  const TypeCours avant = Lire(c);
  // Creating the course and its relation may already have filled the lists; emptying them ties the
  // later counts to the write-back alone.
  listes.Vider();
  {
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    ASSERT_TRUE(t->AllerA(c));
    Tampon()->Place = 9;
    Tampon()->Duree = 3;
    EXPECT_EQ(accesTestCode(Acces()->EnregistrerCoursCourant()), std::make_pair(0u, 0u));
    const TypeCours apres = Lire(c);
    EXPECT_EQ(apres.Place, 9u);
    EXPECT_EQ(apres.Duree, 3u);
    EXPECT_EQ(apres.DerniereModif, 45000.5);
    EXPECT_EQ(TypeQo::ArticleCourant(t->Curseur()), c);
    // The comparison covers every byte of the record, so a field stamped in only one of the two
    // places would show even if no check names it.
    EXPECT_EQ(std::memcmp(Tampon(), TypeQo::ArticleEnPlace(t->Curseur(), c), sizeof(TypeCours)), 0);
    EXPECT_EQ(listes.Cours.count(c), 1u);
    EXPECT_EQ(listes.Ressources.count({GenreProfesseur, prof}), 1u);
    // The place alone changes no resource.
    listes.Vider();
    ASSERT_TRUE(t->AllerA(c));
    Tampon()->Place = 11;
    EXPECT_EQ(accesTestCode(Acces()->EnregistrerCoursCourant()), std::make_pair(0u, 0u));
    EXPECT_EQ(Lire(c).Place, 11u);
    EXPECT_EQ(Tampon()->Place, 11u);
    EXPECT_EQ(listes.Cours.count(c), 1u);
    EXPECT_TRUE(listes.Ressources.empty());
    // Both write-backs belong to this transaction, so one undo takes the place from 11 back to 5,
    // not to the intermediate 9.
    transaction.Annuler();
  }
  const TypeCours defait = Lire(c);
  EXPECT_EQ(defait.Place, avant.Place);
  EXPECT_EQ(defait.Duree, avant.Duree);
  EXPECT_EQ(defait.DerniereModif, avant.DerniereModif);
}

// The course table's hook before a write: the course is always listed for the engine and its
// resources marked when the change meets its possible weeks, duration, week kind or
// alternation, whatever else changes, from a change handed at any address; a course that is
// not normal teaching before or after is left alone; a deletion marks a normal course's
// resources only.
TEST_F(AccesEmploiDuTemps, TheWriteHookMarksTheResourcesOfAChangeOfTheirFieldsOnly) {
  const std::uint32_t c = CreerCours(Modele(5, 2));
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  (void)AjouterRelation(c, GenreProfesseur, prof);
  TNetGenre* t = TableCours();
  const TypeCours initial = Lire(c);
  // Writes the record from a chosen offset in a byte array and tells whether the write succeeded.
  // The lists are emptied just before, so what they hold afterwards comes from this one write.
  const auto ecrire = [&](const TypeCours& change, std::size_t decalage) {
    // The array is aligned for the record, so offsets such as 1 and 5 really give odd addresses.
    // The 8 spare bytes keep the copy within bounds for the offsets used here.
    alignas(TypeCours) std::uint8_t octets[sizeof(TypeCours) + 8];
    std::memcpy(octets + decalage, &change, sizeof change);
    listes.Vider();
    TErreur* e = t->Modifier(c, octets + decalage);
    const bool ecrit = e == nullptr;
    Liberer(e);
    return ecrit;
  };
  struct Cas {
    const char* quoi;
    void (*changer)(TypeCours&);
    bool ressources;
  };
  const Cas cas[] = {
      {"nothing", [](TypeCours&) {}, false},
      {"what the placement writes but the duration",
       [](TypeCours& x) {
         x.Place = 9;
         x.Etat = 2;
         x.EstExtrait = 1;
         x.RaisonEchec = 4;
         x.ChoixSemaine = 3;
         x.DomaineCours = TypeDomaineHebdomadaire::Intervalle(3, 7);
         x.DerniereModif = 12.5;
         x.PlaceAvantDeplacement = 5;
       },
       false},
      {"possible weeks", [](TypeCours& x) { x.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(2, 9); }, true},
      {"last possible week", [](TypeCours& x) { x.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(1, 51); }, true},
      {"duration", [](TypeCours& x) { x.Duree = 3; }, true},
      {"week kind", [](TypeCours& x) { x.Periode = PS_SemaineB; }, true},
      {"alternation", [](TypeCours& x) { x.Alternance += 1; }, true},
      {"place and alternation",
       [](TypeCours& x) {
         x.Place = 11;
         x.Alternance += 2;
       },
       true},
  };
  for (const Cas& k : cas)
    for (const std::size_t decalage : {std::size_t{0}, std::size_t{1}, std::size_t{5}}) {
      TypeCours change = initial;
      // Each pass first writes the starting record back. Without this, the second offset of the
      // duration case would write 3 over 3, a change of nothing, and no resource would be marked.
      change.DomainePotentiel = TypeDomaineHebdomadaire::AnneeEntiere();
      ASSERT_TRUE(ecrire(change, 0)) << k.quoi;
      // Read again so that the change differs from the stored record only by what the case alters,
      // including anything the write itself may have set.
      change = Lire(c);
      k.changer(change);
      ASSERT_TRUE(ecrire(change, decalage)) << k.quoi;
      EXPECT_EQ(Lire(c).Place, change.Place) << k.quoi;
      // Equality with a set of one, rather than a count, also proves that no other course was
      // listed.
      EXPECT_EQ(listes.Cours, std::set<std::uint32_t>{c}) << k.quoi << " at " << decalage;
      EXPECT_EQ(listes.Ressources.count({GenreProfesseur, prof}), k.ressources ? 1u : 0u) << k.quoi << " at " << decalage;
    }
  // Not normal teaching before or after: nothing; normal teaching again: both lists.
  TypeCours conseil = Lire(c);
  conseil.StatutCours = SC_ConseilDeClasse;
  // This write leaves normal teaching; the next one, with a duration of 4, has a council both
  // before and after. The empty lists checked below are those of the second write, since ecrire
  // empties them each time.
  ASSERT_TRUE(ecrire(conseil, 0));
  conseil.Duree = 4;
  ASSERT_TRUE(ecrire(conseil, 3));
  EXPECT_TRUE(listes.Cours.empty());
  EXPECT_TRUE(listes.Ressources.empty());
  TypeCours normal = conseil;
  normal.StatutCours = SC_EnseignementNormal;
  // The duration goes from 4 to 2 while the course becomes normal teaching again.
  normal.Duree = 2;
  ASSERT_TRUE(ecrire(normal, 3));
  EXPECT_EQ(listes.Cours, std::set<std::uint32_t>{c});
  EXPECT_EQ(listes.Ressources.count({GenreProfesseur, prof}), 1u);
  // A deletion: the resources of a normal course, nothing for another.
  const std::uint32_t autre = CreerCours(Modele(7, 1));
  (void)AjouterRelation(autre, GenreProfesseur, prof);
  TypeCours autreConseil = Lire(autre);
  autreConseil.StatutCours = SC_ConseilDeClasse;
  ASSERT_TRUE(t->AllerA(autre));
  Liberer(t->Modifier(autre, &autreConseil));
  // Both courses use the same teacher, so the lists are emptied before each deletion; otherwise a
  // mark left by one could be taken for the other's.
  for (const auto& [cours, marque] : {std::pair{autre, false}, std::pair{c, true}}) {
    listes.Vider();
    Liberer(t->Detruire(cours));
    EXPECT_FALSE(TCours::Existe(base, cours));
    EXPECT_EQ(listes.Ressources.count({GenreProfesseur, prof}), marque ? 1u : 0u) << cours;
  }
}

TEST_F(AccesEmploiDuTemps, AWriteBackThatFailsAfterUnlinkingAChildKeepsTheLink) {
  const std::uint32_t pere = CreerPere();
  const std::uint32_t fils = CreerFils(pere);
  TAlternancesQuiLevent panne;
  ServicesCours(contexte, 0).Alternances = &panne;
  TNetGenre* t = TableCours();
  ASSERT_TRUE(t->AllerA(fils));
  // Making the child a simple course requires its link to the father to be removed, and that
  // removal is the change the later exception must not leave behind.
  Tampon()->Parente = PC_CoursSimple;
  Tampon()->Periode = PS_SemaineAB;
  // The exception reaches the caller instead of becoming a result, yet the link, the kind and the
  // father number checked below must all be as before.
  EXPECT_THROW((void)Acces()->EnregistrerCoursCourant(), std::runtime_error);
  EXPECT_TRUE(ExisteRelationCours(base, pere, fils));
  EXPECT_EQ(Lire(fils).Parente, PC_CoursFils);
  EXPECT_EQ(Lire(fils).CoursPere, pere);
}

TEST_F(AccesEmploiDuTemps, CreationGivesEachCourseItsFatherAndAnIdentifier) {
  const std::uint32_t simple = CreerCours(Modele());
  const std::uint32_t pere = CreerPere();
  const std::uint32_t fils = CreerFils(pere);
  // A course without a father names itself, so CoursPere is never 0 in these three cases.
  EXPECT_EQ(Lire(simple).CoursPere, simple);
  EXPECT_EQ(Lire(pere).CoursPere, pere);
  EXPECT_EQ(Lire(fils).CoursPere, pere);
  EXPECT_TRUE(ExisteRelationCours(base, pere, fils));
  EXPECT_NE(Lire(simple).IdentifiantCours, Lire(pere).IdentifiantCours);
  EXPECT_EQ(Lire(fils).DerniereModif, 45000.5);
}

TEST_F(AccesEmploiDuTemps, DeletingAFatherWithAChildIsRefusedBeforeItsDependantsGo) {
  const std::uint32_t pere = CreerPere();
  const std::uint32_t fils = CreerFils(pere);
  TNetGenre* t = TableCours();
  ASSERT_TRUE(t->AllerA(pere));
  EXPECT_EQ(accesTestCode(Acces()->SupprimerCoursCourant()), std::make_pair(1u, 107u));
  // An empty list proves that the refusal came first: had the dependants been asked for, the
  // father would have survived with its own already removed.
  EXPECT_TRUE(dependances.Demandes.empty());
  EXPECT_TRUE(TCours::Existe(base, pere));
  EXPECT_TRUE(ExisteRelationCours(base, pere, fils));

  // The child first, then the father: both go, their dependants with the access's mode.
  ASSERT_TRUE(t->AllerA(fils));
  EXPECT_EQ(accesTestCode(Acces()->SupprimerCoursCourant()), std::make_pair(0u, 0u));
  ASSERT_TRUE(t->AllerA(pere));
  EXPECT_EQ(accesTestCode(Acces()->SupprimerCoursCourant()), std::make_pair(0u, 0u));
  EXPECT_FALSE(TCours::Existe(base, pere));
  EXPECT_FALSE(TCours::Existe(base, fils));
  const std::vector<std::pair<std::uint32_t, std::uint8_t>> attendues{{fils, TAccesEmploiDuTemps::ModeOrdre()},
                                                                      {pere, TAccesEmploiDuTemps::ModeOrdre()}};
  EXPECT_EQ(dependances.Demandes, attendues);
}

TEST_F(AccesEmploiDuTemps, AFailedDeletionOfDependantsUndoesWhatTheyRemoved) {
  const std::uint32_t pere = CreerPere();
  const std::uint32_t fils = CreerFils(pere);
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t relation = AjouterRelation(fils, GenreProfesseur, prof);
  dependances.Echec = true;
  // Deletes a real relation before the failure is answered, so there is something to undo. The
  // ASSERT inside leaves only this lambda, not the test.
  dependances.Avant = [&](std::uint32_t) {
    TNetGenre* r = TRelationCoursRessource::Table(base);
    ASSERT_TRUE(r->AllerA(relation));
    Liberer(r->SupprimerArticleCourant());
  };
  // The child is chosen because it has no children of its own: deleting the father would stop at
  // refusal 107 and never reach the dependants.
  ASSERT_TRUE(TableCours()->AllerA(fils));
  EXPECT_EQ(accesTestCode(Acces()->SupprimerCoursCourant()), std::make_pair(1u, 108u));
  EXPECT_TRUE(TCours::Existe(base, fils));
  EXPECT_TRUE(ExisteRelationCours(base, pere, fils));
  EXPECT_TRUE(TRelationCoursRessource::ExisteNumero(base, relation));
}

TEST_F(AccesEmploiDuTemps, CouncilCoursesAreAnnouncedAroundEachChange) {
  std::vector<std::string> annonces;
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  ASSERT_NE(zok, nullptr);
  // The subscription is keyed by this fixture, and the same key removes it below. The callback
  // receives the part of the subject after the subscribed prefix, whose first word names the
  // event.
  ASSERT_TRUE(zok->Publisher()->Abonner({"API", SujetConseil}, this,
                                         [&](TPublisher*, const TSujet& reste, const void* objet) {
                                           ASSERT_NE(objet, nullptr);
                                           annonces.push_back(reste.empty() ? std::string() : reste[0]);
                                         }));
  (void)CreerCours(Modele());  // a teaching course is not announced
  TypeCours m = Modele();
  m.StatutCours = SC_ConseilDeClasse;
  const std::uint32_t conseil = CreerCours(m);
  ASSERT_TRUE(TableCours()->AllerA(conseil));
  Tampon()->Place = 11;
  EXPECT_EQ(accesTestCode(Acces()->EnregistrerCoursCourant()), std::make_pair(0u, 0u));
  ASSERT_TRUE(TableCours()->AllerA(conseil));
  EXPECT_EQ(accesTestCode(Acces()->SupprimerCoursCourant()), std::make_pair(0u, 0u));
  // The callback holds a reference to the local list, so it is removed before that list goes out
  // of scope.
  zok->Publisher()->Desabonner(this);
  // Each of the three operations contributes a before and after pair, in order; the teaching
  // course created first adds nothing.
  const std::vector<std::string> attendues{MotEvenementSujet(ES_AvantCreation),     MotEvenementSujet(ES_ApresCreation),
                                           MotEvenementSujet(ES_AvantModification), MotEvenementSujet(ES_ApresModification),
                                           MotEvenementSujet(ES_AvantSuppression),  MotEvenementSujet(ES_ApresSuppression)};
  EXPECT_EQ(annonces, attendues);
}

TEST_F(AccesEmploiDuTemps, RelationWriteBacksCheckTheirReferencesAndMarkTheFather) {
  const std::uint32_t pere = CreerPere();
  const std::uint32_t fils = CreerFils(pere);
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  (void)AjouterRelation(pere, GenreProfesseur, prof);
  (void)AjouterRelation(pere, GenreClasse, classe);
  (void)AjouterRelation(fils, GenreProfesseur, prof);
  TNetGenre* r = TRelationCoursRessource::Table(base);
  auto* tampon = reinterpret_cast<TypeRelationCoursRessource*>(r->Article());

  // A resource that names nothing is refused.
  *tampon = TRelationCoursRessource::Initialiser(base);
  tampon->Cours = fils;
  tampon->GenreRessource = GenreClasse;
  tampon->Ressource = 9999;
  TResultat* refus = Acces()->CreerRelationCourante();
  ASSERT_NE(refus, nullptr);
  // Finding the text at position 0 makes this a test of the prefix; the status number that follows
  // is left open.
  EXPECT_EQ(refus->Message().rfind("TErreurCreation/RelationCoursRessource : Qo_Resultat = ", 0), 0u);
  EXPECT_EQ(accesTestCode(refus), std::make_pair(2u, 106u));

  // The father's class is in no child: marking the child marks the father.
  Acces()->MarquerCoursModifie(fils);
  EXPECT_EQ(Lire(pere).InfosCours & C_BitRessourceInutilisee, C_BitRessourceInutilisee);
  EXPECT_EQ(Lire(pere).DerniereModif, 45000.5);

  // The class joins the child through the access: the mark goes.
  *tampon = TRelationCoursRessource::Initialiser(base);
  tampon->Cours = fils;
  tampon->GenreRessource = GenreClasse;
  tampon->Ressource = classe;
  EXPECT_EQ(accesTestCode(Acces()->CreerRelationCourante()), std::make_pair(0u, 0u));
  // The creation leaves the cursor on the new relation; its number is taken at once, before other
  // calls can move the cursor.
  const std::uint32_t nouvelle = TypeQo::ArticleCourant(r->Curseur());
  EXPECT_EQ(Lire(pere).InfosCours & C_BitRessourceInutilisee, 0);

  // And comes back when it leaves.
  ASSERT_TRUE(r->AllerA(nouvelle));
  // Removing the relation is enough to recompute the father's mark; unlike the first time, the
  // test does not call MarquerCoursModifie.
  EXPECT_EQ(accesTestCode(Acces()->SupprimerRelationCourante()), std::make_pair(0u, 0u));
  EXPECT_FALSE(TRelationCoursRessource::ExisteNumero(base, nouvelle));
  EXPECT_EQ(Lire(pere).InfosCours & C_BitRessourceInutilisee, C_BitRessourceInutilisee);
}

TEST_F(AccesEmploiDuTemps, TheFacadeBaseAnswersItsBaseAndItsLastResultByCode) {
  TPossede<TAPIEmploiDuTemps> api = CreerPossede<TAPIEmploiDuTemps>(Acces());
  EXPECT_EQ(api->NumeroBase(), 0);
  // Before any result is noted, the reference is empty rather than a success object.
  EXPECT_FALSE(api->DernierResultat());
  api->NoterResultat(TRef<IResultat>(Creer<TErreurModification>(1u, 109u)));
  TRef<IResultatParCode> r = api->DernierResultat();
  ASSERT_TRUE(r);
  EXPECT_NE(r->Message().find("TErreurModification/Cours"), std::string::npos);

  EResultatInterne e(Creer<TErreurArgumentsInvalides>());
  // The result is read through the copy while the original is still alive, and both are destroyed
  // at the end of the test, so copying must leave the result valid for each of them.
  const EResultatInterne copie = e;
  ASSERT_NE(copie.GetResultat(), nullptr);
  EXPECT_EQ(copie.GetResultat()->Message(), "TErreurArgumentsInvalides");
  EXPECT_TRUE(copie.GetResultat()->EstErreur());
}

}  // namespace
}  // namespace brevanor::test
