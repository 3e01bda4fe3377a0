#include <gtest/gtest.h>

#include <stdexcept>

#include "netbase/ControleBase.h"
#include "netbase/OutilsZoK.h"
#include "netbase/Publieur.h"
#include "netbase/Transactions.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// Notes its label in a shared list when it is rolled back.
class TInfosRollbackNote : public TInfosRollback {
 public:
  TInfosRollbackNote(std::vector<int>* notes, int n) : Notes(notes), N(n) {}
  void Annuler(TNetBaseZoK*) override { Notes->push_back(N); }

 private:
  std::vector<int>* Notes;
  int N;
};

using TransactionsZoK = BaseZoKEssai;

}  // namespace

TEST_F(TransactionsZoK, AnnulerRetireLesCreationsEtRestaureLIdentLePlusHaut) {
  table->Ajouter(1);
  ASSERT_EQ(table->GetIdentMax(), 1u);
  TNetTransaction* t = base->DebuterTransaction(false);
  EXPECT_EQ(base->GetTransactionCourante(), t);
  table->Ajouter(2);
  table->Ajouter(3);
  table->Changer(1, 10);
  EXPECT_EQ(table->GetIdentMax(), 3u);
  t->Annuler();
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  EXPECT_EQ(table->ToutesLesIdents(), std::vector<std::uint32_t>({1}));
  EXPECT_EQ(table->Valeur(1), 1);
  EXPECT_EQ(table->GetIdentMax(), 1u);
  // The next creation takes the ident that was given back.
  table->Ajouter(4);
  EXPECT_EQ(table->ToutesLesIdents(), std::vector<std::uint32_t>({1, 2}));
}

TEST_F(TransactionsZoK, ValiderGardeLesChangementsEtLesUndoNeTournentQuALAnnulation) {
  std::vector<int> notes;
  TNetTransaction* t = base->DebuterTransaction(false);
  t->AjouterInfosRollback(new TInfosRollbackNote(&notes, 1));
  table->Ajouter(5);
  EXPECT_EQ(t->Valider(), nullptr);
  EXPECT_EQ(table->Valeur(1), 5);
  EXPECT_TRUE(notes.empty());
  t = base->DebuterTransaction(false);
  t->AjouterInfosRollback(new TInfosRollbackNote(&notes, 1));
  t->AjouterInfosRollback(new TInfosRollbackNote(&notes, 2));
  t->Annuler();  // empty: nothing changes but the undo records run, in order
  EXPECT_EQ(notes, std::vector<int>({1, 2}));
  EXPECT_EQ(table->Valeur(1), 5);
}

TEST_F(TransactionsZoK, UneSousTransactionValideeRemetSesCommandesALEnglobanteQuiPeutToutAnnuler) {
  EcritureImmediate();
  table->Ajouter(1);
  const std::size_t avant = Occurrences(Chemin(), "TCommandeModificationArticle");
  ASSERT_EQ(avant, 1u);
  TNetTransaction* englobante = base->DebuterTransaction(false);
  TNetTransaction* sous = englobante->DebuterSousTransaction();
  EXPECT_EQ(sous->GetTransactionEnglobante(), englobante);
  table->Changer(1, 2);
  table->Ajouter(3);
  EXPECT_EQ(sous->NombreCommandes(), 2u);
  EXPECT_EQ(sous->Valider(), nullptr);
  EXPECT_EQ(base->GetTransactionCourante(), englobante);
  EXPECT_EQ(englobante->NombreCommandes(), 2u);
  EXPECT_EQ(table->Valeur(1), 2);
  englobante->Annuler();
  EXPECT_EQ(Occurrences(Chemin(), "TCommandeModificationArticle"), avant);
  EXPECT_EQ(table->Valeur(1), 1);
  EXPECT_EQ(table->ToutesLesIdents(), std::vector<std::uint32_t>({1}));
  // The ident given inside the committed nested transaction is given back with the rest.
  EXPECT_EQ(table->GetIdentMax(), 1u);
}

TEST_F(TransactionsZoK, LaValidationExterieureEcritLesCommandesDansLOrdreDuJournal) {
  EcritureImmediate();
  TNetTransaction* t = base->DebuterTransaction(false);
  table->Ajouter(1);
  table->Changer(1, 2);
  table->Changer(1, 3);
  EXPECT_EQ(Occurrences(Chemin(), "TCommandeModificationArticle"), 0u);
  EXPECT_EQ(t->Valider(), nullptr);
  EXPECT_EQ(Occurrences(Chemin(), "TCommandeModificationArticle"), 3u);
  // Replayed in their order when the base is read again: the last value stays.
  Rouvrir();
  EXPECT_EQ(table->Valeur(1), 3);
  EXPECT_EQ(table->GetIdentMax(), 1u);
}

TEST_F(TransactionsZoK, HorsTransactionLesCommandesSontAjouteesPuisRejoueesALaReouverture) {
  EcritureImmediate();
  table->Ajouter(7);
  table->Ajouter(8);
  ASSERT_EQ(table->Detruire(1), nullptr);
  EXPECT_EQ(Occurrences(Chemin(), "TCommandeModificationArticle"), 3u);
  Rouvrir();
  EXPECT_EQ(table->ToutesLesIdents(), std::vector<std::uint32_t>({2}));
  EXPECT_EQ(table->Valeur(2), 8);
}

TEST_F(TransactionsZoK, UneTransactionDansUneSansJournalNeJournaliseNiNePublieRien) {
  EcritureImmediate();
  int publications = 0;
  TSujet sujet;
  base->Publisher()->SujetTable(table, 0, sujet, 0);
  ASSERT_TRUE(base->Publisher()->Abonner(sujet, this, [&](TPublisher*, const TSujet&, const void*) { ++publications; }));
  TNetTransaction* silencieuse = base->DebuterTransactionSansJournal();
  EXPECT_TRUE(base->EstLocale());
  TNetTransaction* sous = silencieuse->DebuterSousTransaction();
  EXPECT_TRUE(sous->GetSansJournal());
  table->Ajouter(1);
  EXPECT_EQ(sous->NombreCommandes(), 0u);
  EXPECT_EQ(sous->Valider(), nullptr);
  EXPECT_EQ(silencieuse->Valider(), nullptr);
  EXPECT_FALSE(base->EstLocale());
  EXPECT_EQ(publications, 0);
  EXPECT_EQ(Occurrences(Chemin(), "TCommandeModificationArticle"), 0u);
  EXPECT_EQ(table->Valeur(1), 1);
  table->Ajouter(2);  // after it, changes publish again
  EXPECT_EQ(publications, 2);
}

TEST_F(TransactionsZoK, UneCommandeQuiNePeutSEcrireALaValidationLibereLaTransactionEtLaisseLaBaseModifiee) {
  EcritureImmediate();
  TNetTransaction* t = base->DebuterTransaction(false);
  table->Ajouter(1);
  table->Ajouter(2);
  base->Session()->Fermer();
  base->DefinirModeOuverture(GOF_LectureSeule);  // every journal append is now refused
  TErreur* e = t->Valider();
  ASSERT_NE(e, nullptr);
  EXPECT_NE(e->Message().find("lecture seule"), std::string::npos) << e->Message();
  Liberer(e);
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  EXPECT_TRUE(base->GetModifiee());
  EXPECT_EQ(Occurrences(Chemin(), "TCommandeModificationArticle"), 0u);
  EXPECT_EQ(table->ToutesLesIdents(), std::vector<std::uint32_t>({1, 2}));
}

TEST_F(TransactionsZoK, UneExceptionAnnuleLaTransactionLaisseeOuverte) {
  table->Ajouter(1);
  try {
    TTransactionGardee garde(base->DebuterTransaction(false));
    table->Ajouter(2);
    TTransactionGardee sous(garde.get()->DebuterSousTransaction());
    table->Changer(1, 9);
    throw std::runtime_error("interrompu");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  EXPECT_EQ(table->ToutesLesIdents(), std::vector<std::uint32_t>({1}));
  EXPECT_EQ(table->Valeur(1), 1);
  EXPECT_EQ(table->GetIdentMax(), 1u);
  {
    TTransactionGardee garde(base->DebuterTransaction(false));
    table->Ajouter(3);
    EXPECT_EQ(garde.Valider(), nullptr);
  }
  EXPECT_EQ(table->Valeur(2), 3);
}

TEST_F(TransactionsZoK, LaBaseLibereeAnnuleLesTransactionsOuvertes) {
  base->DebuterTransaction(false);
  base->DebuterTransactionSansJournal();
  table->Ajouter(1);
  // TearDown frees the base with both still open: nothing leaks, nothing dangles.
  EXPECT_NE(base->GetTransactionCourante(), nullptr);
}

TEST_F(TransactionsZoK, TerminerUneEnglobanteAnnuleDAbordCellesQuiSontEncoreOuvertesDedans) {
  TNetTransaction* englobante = base->DebuterTransaction(false);
  table->Ajouter(1);
  englobante->DebuterSousTransaction();
  table->Ajouter(2);
  table->Changer(1, 5);
  EXPECT_EQ(englobante->Valider(), nullptr);
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  EXPECT_EQ(table->ToutesLesIdents(), std::vector<std::uint32_t>({1}));
  EXPECT_EQ(table->Valeur(1), 1);
  EXPECT_EQ(table->GetIdentMax(), 1u);
}

// The base uses an ended transaction object again: opened anew, it saves the settings record
// as they are at its own opening, runs only its own undo records and restores its own changes.
TEST_F(TransactionsZoK, UnObjetDeTransactionReprisNeRestaureQueCeQueSaNouvelleOuvertureASauve) {
  std::vector<int> notes;
  base->Infos().PasParJour = 10;
  TNetTransaction* t = base->DebuterTransaction(false);
  t->AjouterInfosRollback(new TInfosRollbackNote(&notes, 1));
  base->Infos().PasParJour = 11;
  table->Ajouter(1);
  t->Annuler();
  EXPECT_EQ(base->Infos().PasParJour, 10);
  EXPECT_EQ(notes, std::vector<int>({1}));
  base->Infos().PasParJour = 12;
  for (const bool valider : {false, true}) {
    SCOPED_TRACE(valider);
    TNetTransaction* englobante = base->DebuterTransaction(false);
    TNetTransaction* reprise = base->DebuterTransaction(false);
    EXPECT_EQ(base->GetTransactionCourante(), reprise);
    EXPECT_EQ(reprise->GetTransactionEnglobante(), englobante);
    reprise->AjouterInfosRollback(new TInfosRollbackNote(&notes, 2));
    base->Infos().PasParJour = 13;
    table->Ajouter(2);
    if (valider) {
      EXPECT_EQ(reprise->Valider(), nullptr);
      EXPECT_EQ(table->ToutesLesIdents(), std::vector<std::uint32_t>({1}));
    } else {
      reprise->Annuler();
      EXPECT_EQ(base->Infos().PasParJour, 12);
      EXPECT_TRUE(table->ToutesLesIdents().empty());
    }
    EXPECT_EQ(base->GetTransactionCourante(), englobante);
    base->Infos().PasParJour = 14;
    // The enclosing one puts back what it saved at its own opening.
    englobante->Annuler();
    EXPECT_EQ(base->Infos().PasParJour, 12);
    EXPECT_TRUE(table->ToutesLesIdents().empty());
    EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  }
  EXPECT_EQ(notes, std::vector<int>({1, 2}));
}

// An attempt saves the settings record at its first write inside it, with every enclosing one
// that had not saved it yet; a transaction opened inside an attempt is one, an ordinary one
// saves at its opening. A record written only in the innermost of several comes back at each
// level's rollback, and a write committed inside stays until an enclosing one is rolled back.
TEST_F(TransactionsZoK, LesReglagesEcritsDansUneTransactionImbriqueeReviennentALAnnulation) {
  for (const int profondeur : {1, 2, 3, 4})
    for (const bool valider : {false, true}) {
      SCOPED_TRACE(testing::Message() << profondeur << (valider ? " validée" : " annulée"));
      base->Infos().PasParJour = 10;
      base->Infos().Textes[0] = "avant";
      std::vector<TNetTransaction*> ouvertes;
      for (int n = 0; n < profondeur; ++n)
        ouvertes.push_back(n == 2 ? base->DebuterTransaction(false) : base->DebuterEssai(n % 2 == 1));
      base->Infos().PasParJour = 20;
      base->Infos().Textes[0] = "écrit dans la plus intérieure";
      if (valider)
        EXPECT_EQ(ouvertes.back()->Valider(), nullptr);
      else
        ouvertes.back()->Annuler();
      ouvertes.pop_back();
      EXPECT_EQ(base->InfosLues().PasParJour, valider ? 20 : 10);
      EXPECT_EQ(base->InfosLues().Textes[0], valider ? "écrit dans la plus intérieure" : "avant");
      // Each enclosing one puts back the record of its opening, what was committed inside included.
      while (!ouvertes.empty()) {
        ouvertes.back()->Annuler();
        ouvertes.pop_back();
        EXPECT_EQ(base->InfosLues().PasParJour, 10);
        EXPECT_EQ(base->InfosLues().Textes[0], "avant");
      }
      EXPECT_EQ(base->GetTransactionCourante(), nullptr);
    }
}

// Writes at several levels, with a level between that writes nothing: each rollback gives the
// record back as it was when that transaction opened.
TEST_F(TransactionsZoK, LesReglagesEcritsAPlusieursNiveauxReviennentChacunALOuvertureDeLeurTransaction) {
  base->Infos().PasParJour = 10;
  TNetTransaction* t1 = base->DebuterEssai(false);
  base->Infos().PasParJour = 11;
  TNetTransaction* t2 = base->DebuterEssai(true);  // writes nothing itself
  TNetTransaction* t3 = base->DebuterTransaction(false);
  base->Infos().PasParJour = 13;
  EXPECT_EQ(t3->Valider(), nullptr);
  EXPECT_EQ(base->InfosLues().PasParJour, 13);
  TNetTransaction* t4 = base->DebuterTransaction(false);
  t4->Annuler();  // nothing written: nothing put back
  EXPECT_EQ(base->InfosLues().PasParJour, 13);
  t2->Annuler();
  EXPECT_EQ(base->InfosLues().PasParJour, 11);
  base->Infos().PasParJour = 12;
  TNetTransaction* t5 = base->DebuterTransaction(false);
  base->Infos().PasParJour = 15;
  t5->Annuler();
  EXPECT_EQ(base->InfosLues().PasParJour, 12);
  t1->Annuler();
  EXPECT_EQ(base->InfosLues().PasParJour, 10);
  // Outside any transaction a write is simply kept.
  base->Infos().PasParJour = 16;
  base->DebuterEssai(false)->Annuler();
  EXPECT_EQ(base->InfosLues().PasParJour, 16);
  // An ordinary transaction saves the record when it opens: a reference taken before is
  // written through inside it and still put back.
  const std::string texte = base->InfosLues().Textes[1];
  TypeInfosBase& prise = base->Infos();
  TNetTransaction* ordinaire = base->DebuterTransaction(false);
  prise.PasParJour = 17;
  prise.Textes[1] = "écrit par une référence prise avant";
  ordinaire->Annuler();
  EXPECT_EQ(base->InfosLues().PasParJour, 16);
  EXPECT_EQ(base->InfosLues().Textes[1], texte);
}

// A transaction object ended after saving the record and used again for the next opening saves
// it anew at its own first write, not taking the old save for its own.
TEST_F(TransactionsZoK, UnObjetReprisApresUneSauvegardeDesReglagesLesSauveANeuf) {
  base->Infos().PasParJour = 10;
  TNetTransaction* englobante = base->DebuterEssai(false);
  TNetTransaction* premiere = base->DebuterEssai(false);
  base->Infos().PasParJour = 20;
  EXPECT_EQ(premiere->Valider(), nullptr);
  TNetTransaction* reprise = base->DebuterEssai(false);
  EXPECT_EQ(reprise, premiere);
  base->Infos().PasParJour = 30;
  reprise->Annuler();
  EXPECT_EQ(base->InfosLues().PasParJour, 20);
  englobante->Annuler();
  EXPECT_EQ(base->InfosLues().PasParJour, 10);
}

// A transaction covers the record tables the base holds when it opens: a table declared while
// it is open stays outside it, and the next ones opened cover it.
TEST_F(TransactionsZoK, UneTableDeclareePendantUneTransactionEnResteHorsEtEntreDansLaSuivante) {
  table->Ajouter(1);
  TNetTransaction* t = base->DebuterTransaction(false);
  auto* autre = base->DeclarerTable<TNetQoZoKEssai>("AUTRE");
  table->Ajouter(2);
  autre->Ajouter(3);
  t->Annuler();
  EXPECT_EQ(table->ToutesLesIdents(), std::vector<std::uint32_t>({1}));
  EXPECT_EQ(autre->ToutesLesIdents(), std::vector<std::uint32_t>({1}));
  EXPECT_EQ(autre->Valeur(1), 3);
  for (const bool valider : {false, true}) {
    SCOPED_TRACE(valider);
    TNetTransaction* englobante = base->DebuterTransaction(false);
    TNetTransaction* interieure = base->DebuterTransaction(false);
    autre->Changer(1, 30);
    if (valider) {
      EXPECT_EQ(interieure->Valider(), nullptr);
      EXPECT_EQ(autre->Valeur(1), 30);
    } else {
      interieure->Annuler();
      EXPECT_EQ(autre->Valeur(1), 3);
    }
    autre->Changer(1, 40);
    englobante->Annuler();
    EXPECT_EQ(autre->ToutesLesIdents(), std::vector<std::uint32_t>({1}));
    EXPECT_EQ(autre->Valeur(1), 3);
  }
}

// A table declared while a transaction is open keeps its records through that transaction's
// rollback, and its highest ident with them: the next creation takes a new ident. The same when
// the records were made in a transaction nested inside, committed into the one that does not
// cover the table.
TEST_F(TransactionsZoK, UneTableDeclareePendantUneTransactionGardeSonIdentLePlusHautAvecSesArticles) {
  for (const bool imbriquee : {false, true}) {
    SCOPED_TRACE(imbriquee);
    const std::string nom = imbriquee ? "AUTRE2" : "AUTRE1";
    TNetTransaction* t = base->DebuterTransaction(false);
    auto* autre = base->DeclarerTable<TNetQoZoKEssai>(nom);
    table->Ajouter(1);
    if (imbriquee) {
      TNetTransaction* interieure = base->DebuterTransaction(false);
      autre->Ajouter(3);
      autre->Ajouter(4);
      table->Ajouter(2);
      ASSERT_EQ(interieure->Valider(), nullptr);
    } else {
      autre->Ajouter(3);
      autre->Ajouter(4);
    }
    t->Annuler();
    EXPECT_TRUE(table->ToutesLesIdents().empty());
    EXPECT_EQ(table->GetIdentMax(), 0u);
    EXPECT_EQ(autre->ToutesLesIdents(), std::vector<std::uint32_t>({1, 2}));
    EXPECT_EQ(autre->GetIdentMax(), 2u);
    autre->Ajouter(5);
    EXPECT_EQ(autre->ToutesLesIdents(), std::vector<std::uint32_t>({1, 2, 3}));
    EXPECT_EQ(autre->Valeur(3), 5);
    // The transactions opened since cover it: its ident is put back with its records.
    TNetTransaction* suivante = base->DebuterTransaction(false);
    autre->Ajouter(6);
    suivante->Annuler();
    EXPECT_EQ(autre->ToutesLesIdents(), std::vector<std::uint32_t>({1, 2, 3}));
    EXPECT_EQ(autre->GetIdentMax(), 3u);
  }
}

// A transaction object used again opens layers only on the tables its base's cells hold at the
// new opening: the room its last use left (a table more then) holds no layer. Here the middle
// one of three cells is emptied between the two uses, at two levels; each rollback still gives
// back its own level's records and no more.
TEST_F(TransactionsZoK, UnObjetReprisAvecMoinsDeTablesNeTermineQueLesCouchesDeSaNouvelleOuverture) {
  auto* milieu = base->DeclarerTable<TNetQoZoKEssai>("MILIEU");
  auto* derniere = base->DeclarerTable<TNetQoZoKEssai>("DERNIERE");
  derniere->Ajouter(1);
  // The first use: three layers in each object's room.
  TNetTransaction* englobante = base->DebuterTransaction(false);
  TNetTransaction* interieure = base->DebuterTransaction(false);
  milieu->Ajouter(7);
  derniere->Changer(1, 2);
  interieure->Annuler();
  englobante->Annuler();
  ASSERT_TRUE(milieu->ToutesLesIdents().empty());
  ASSERT_EQ(derniere->Valeur(1), 1);
  // The middle cell emptied: the same objects open two layers each.
  void** cellule = milieu->CelluleCurseur();
  void* const gardee = *cellule;
  *cellule = nullptr;
  TNetTransaction* englobanteReprise = base->DebuterTransaction(false);
  TNetTransaction* interieureReprise = base->DebuterTransaction(false);
  EXPECT_EQ(englobanteReprise, englobante);
  EXPECT_EQ(interieureReprise, interieure);
  derniere->Changer(1, 3);
  table->Ajouter(4);
  interieureReprise->Annuler();
  EXPECT_EQ(derniere->Valeur(1), 1);
  EXPECT_TRUE(table->ToutesLesIdents().empty());
  // The enclosing one's layers are whole: what it wrote after the inner rollback comes back.
  derniere->Changer(1, 5);
  table->Ajouter(6);
  englobanteReprise->Annuler();
  EXPECT_EQ(derniere->Valeur(1), 1);
  EXPECT_TRUE(table->ToutesLesIdents().empty());
  *cellule = gardee;
  // A third use with every cell holding its table covers the three again.
  TNetTransaction* troisieme = base->DebuterTransaction(false);
  milieu->Ajouter(8);
  derniere->Changer(1, 9);
  troisieme->Annuler();
  EXPECT_TRUE(milieu->ToutesLesIdents().empty());
  EXPECT_EQ(derniere->Valeur(1), 1);
}

// A table's layer is begun at its first change in a transaction, for every level open that has
// not begun it, so that each level's rollback gives back the records of its opening: at three
// levels (transactions or attempts), a table inserted into, changed and deleted from in the
// innermost, both tables changed in the middle one after the innermost ended (the second one
// first changed there), then in the outermost after the middle one ended.
TEST_F(TransactionsZoK, ChaqueNiveauRendLesArticlesDeSonOuvertureQuelQueSoitLeNiveauDuPremierChangement) {
  auto* autre = base->DeclarerTable<TNetQoZoKEssai>("AUTRE");
  table->Ajouter(1);
  autre->Ajouter(5);
  for (const bool essai : {false, true})
    for (const bool validerInterieure : {false, true})
      for (const bool validerMilieu : {false, true}) {
        SCOPED_TRACE(testing::Message() << essai << validerInterieure << validerMilieu);
        TNetTransaction* exterieure = essai ? base->DebuterEssai(false) : base->DebuterTransaction(false);
        TNetTransaction* milieu = essai ? base->DebuterEssai(true) : base->DebuterTransaction(false);
        TNetTransaction* interieure = base->DebuterTransaction(false);
        const std::uint32_t numero = table->Ajouter(2);
        table->Changer(1, 10);
        table->Ajouter(3);
        TErreur* erreur = table->Detruire(numero);
        ASSERT_EQ(erreur, nullptr);
        ASSERT_EQ(table->ToutesLesIdents().size(), 2u);
        if (validerInterieure) {
          ASSERT_EQ(interieure->Valider(), nullptr);
        } else {
          interieure->Annuler();
        }
        EXPECT_EQ(table->ToutesLesIdents().size(), validerInterieure ? 2u : 1u);
        EXPECT_EQ(table->Valeur(1), validerInterieure ? 10 : 1);
        autre->Changer(1, 6);
        table->Changer(1, 20);
        if (validerMilieu) {
          ASSERT_EQ(milieu->Valider(), nullptr);
          EXPECT_EQ(table->Valeur(1), 20);
          EXPECT_EQ(autre->Valeur(1), 6);
        } else {
          milieu->Annuler();
          EXPECT_EQ(table->ToutesLesIdents(), std::vector<std::uint32_t>({1}));
          EXPECT_EQ(table->Valeur(1), 1);
          EXPECT_EQ(autre->Valeur(1), 5);
        }
        autre->Ajouter(7);
        table->Changer(1, 30);
        exterieure->Annuler();
        EXPECT_EQ(table->ToutesLesIdents(), std::vector<std::uint32_t>({1}));
        EXPECT_EQ(table->Valeur(1), 1);
        EXPECT_EQ(table->GetIdentMax(), 1u);
        EXPECT_EQ(autre->ToutesLesIdents(), std::vector<std::uint32_t>({1}));
        EXPECT_EQ(autre->Valeur(1), 5);
        EXPECT_EQ(autre->GetIdentMax(), 1u);
        EXPECT_EQ(base->GetTransactionCourante(), nullptr);
      }
}
