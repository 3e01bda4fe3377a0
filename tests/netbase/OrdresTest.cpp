// Orders: their request and response forms, their reading, and their road through
// behaviours and interlocutors.
#include <gtest/gtest.h>

#include "netbase/OutilsReseau.h"

namespace brevanor::test {
namespace {

const TClasseFormatSerialisationMeta* Requete() { return &TFSModeRequete::ClasseStatique(); }
const TClasseFormatSerialisationMeta* Reponse() { return &TFSModeReponse::ClasseStatique(); }

// An interlocutor of a kind of its own, beside the network interlocutor it derives from.
class TInterlocuteurDeriveTest : public TInterlocuteurReseau {
  BV_CLASSE(TInterlocuteurDeriveTest)

 public:
  using TInterlocuteurReseau::TInterlocuteurReseau;
};
BV_DEFINIR_CLASSE(TInterlocuteurDeriveTest, TInterlocuteurReseau)

class Ordres : public ::testing::Test {
 protected:
  void SetUp() override { InterlocuteurLocalParDefaut(); }
};

std::vector<std::uint8_t> Partie(TOrdreReseau* o, const TClasseFormatSerialisationMeta* mode) {
  auto f = CreerPossede<TBinaryFormatter>();
  mode->Ecrire(o, f.get());
  return Octets(f.get());
}

// The form of a cardinal parameter: name, position, flag, value.
std::vector<std::uint8_t> FormeCardinal(const std::string& nom, std::int32_t position, std::uint32_t valeur) {
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireChaine(nom);
  f->EcrireEntier(position);
  f->EcrireBooleen(false);
  f->EcrireCardinal(valeur);
  return Octets(f.get());
}

TEST_F(Ordres, PartiesMinimales) {
  TPossede<TOrdreCompteur> ordre(Creer<TOrdreCompteur>(nullptr));
  TPossede<TCommandeVide> commande(Creer<TCommandeVide>(nullptr));
  EXPECT_EQ(Partie(ordre.get(), Requete()), (std::vector<std::uint8_t>{1}));
  EXPECT_EQ(Partie(commande.get(), Requete()), (std::vector<std::uint8_t>{0}));
  EXPECT_EQ(Partie(ordre.get(), Reponse()), (std::vector<std::uint8_t>{3, 0, 0, 0, 'N', 'I', 'L'}));
  EXPECT_TRUE(ordre->GetSynchrone());
  EXPECT_FALSE(commande->GetSynchrone());
}

TEST_F(Ordres, SensDesParametres) {
  TPossede<TOrdreParametres> ordre(Creer<TOrdreParametres>(nullptr));
  ordre->SetCardinal(0, 7);
  ordre->SetChaine(1, "salle");
  ordre->SetCardinal(2, 99);
  const auto requete = Partie(ordre.get(), Requete());
  const auto reponse = Partie(ordre.get(), Reponse());
  // The response-only parameter is absent from the request and alone in the response.
  auto attendu = FormeCardinal("Retour", 0, 99);
  attendu.insert(attendu.end(), {3, 0, 0, 0, 'N', 'I', 'L'});
  EXPECT_EQ(reponse, attendu);
  const auto debut = FormeCardinal("Nombre", 0, 7);
  ASSERT_GT(requete.size(), debut.size());
  EXPECT_TRUE(std::equal(debut.begin(), debut.end(), requete.begin()));
  EXPECT_EQ(requete.back(), 1);

  // Read back into a bare order: the request leaves the response-only value alone.
  TPossede<TOrdreParametres> lu(new TOrdreParametres());
  auto f = Lecteur(requete);
  TFSModeRequete::Lire(lu.get(), f.get());
  lu->ApresConstruction();
  EXPECT_EQ(lu->GetCardinal(0), 7u);
  EXPECT_EQ(lu->GetChaine(1), "salle");
  EXPECT_EQ(lu->GetCardinal(2), 0u);
  EXPECT_EQ(f->GetPosition(), f->GetTaille());

  // Both directions with no mode: the value in both parts.
  DefinirSensParametre(ordre->ParametreReseau(0), TSensParametre::RequeteEtReponse, nullptr);
  const auto reponse2 = Partie(ordre.get(), Reponse());
  EXPECT_TRUE(std::equal(debut.begin(), debut.end(), reponse2.begin()));
  // The root class as the mode removes the direction.
  DefinirSensParametre(ordre->ParametreReseau(0), TSensParametre::Reponse, &TObject::ClasseStatique());
  EXPECT_FALSE(ordre->ParametreReseau(0)->GetTableModes().Contient(Reponse()));
  EXPECT_FALSE(ordre->ParametreReseau(0)->GetTableModes().Contient(Requete()));
}

TEST_F(Ordres, ObjetEntierEnModeRequete) {
  TPossede<TOrdreParametres> ordre(Creer<TOrdreParametres>(nullptr));
  ordre->SetCardinal(0, 12);
  ordre->SetChaine(1, "Géographie");
  ordre->SetAvecReponse(false);
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireObjet(ordre.get(), Requete());
  auto l = Lecteur(Octets(f.get()));
  TPossede<TOrdreReseau> lu(LireOrdre(l.get()));
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->NomClasse(), "TOrdreParametres");
  EXPECT_EQ(lu->GetCardinal(0), 12u);
  EXPECT_EQ(lu->GetChaine(1), "Géographie");
  EXPECT_FALSE(lu->GetAvecReponse());
  EXPECT_FALSE(lu->GetSynchrone());
  EXPECT_EQ(lu->GetInterlocuteur(), nullptr);
  // Sent without interlocutor: an error naming the class, never a crash.
  TResultat* r = lu->Executer();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_NE(r->Message().find("TOrdreParametres"), std::string::npos);
}

TEST_F(Ordres, LectureRefuseCeQuiNEstPasUnOrdre) {
  auto f = CreerPossede<TBinaryFormatter>();
  TPossede<TErreur> e(Creer<TErreur>("x"));
  f->EcrireObjet(e.get(), Requete());
  auto l = Lecteur(Octets(f.get()));
  EXPECT_THROW(LireOrdre(l.get()), platform::EErreurFlux);
  // An order written without a mode is refused too.
  auto g = CreerPossede<TBinaryFormatter>();
  g->EcrireChaine("TOrdreParametres");
  g->EcrireChaine("NIL");
  g->EcrireOctet(1);
  auto m = Lecteur(Octets(g.get()));
  EXPECT_THROW(LireOrdre(m.get()), platform::EErreurFlux);
}

TEST_F(Ordres, LectureTronqueeEchoueProprement) {
  TPossede<TOrdreParametres> ordre(Creer<TOrdreParametres>(nullptr));
  ordre->SetChaine(1, "abc");
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireObjet(ordre.get(), Requete());
  const auto octets = Octets(f.get());
  for (std::size_t n = 0; n < octets.size(); ++n) {
    auto l = Lecteur(std::vector<std::uint8_t>(octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(n)));
    EXPECT_ANY_THROW(LireOrdre(l.get())) << n;
  }
}

TEST_F(Ordres, ReponseLueRemplaceLeResultat) {
  TPossede<TOrdreCompteur> ordre(Creer<TOrdreCompteur>(nullptr));
  ordre->AReponde = Creer<TErreur>("premier");
  ordre->Executer();
  TPossede<TOrdreCompteur> source(Creer<TOrdreCompteur>(nullptr));
  source->AReponde = Creer<TErreur>("second");
  source->Executer();
  auto l = Lecteur(Partie(source.get(), Reponse()));
  TFSModeReponse::Lire(ordre.get(), l.get());
  ASSERT_NE(ordre->GetResultat(), nullptr);
  EXPECT_EQ(ordre->GetResultat()->Message(), "second");
  // The result read belongs to the order, not to the collector.
  EXPECT_FALSE(EstDansRamasseMiettes(ordre->GetResultat()));
  // A response whose result is not a result is the read error.
  auto g = CreerPossede<TBinaryFormatter>();
  TPossede<TOrdreCompteur> autre(Creer<TOrdreCompteur>(nullptr));
  g->EcrireObjet(autre.get(), Requete());
  auto m = Lecteur(Octets(g.get()));
  EXPECT_THROW(TFSModeReponse::Lire(ordre.get(), m.get()), platform::EErreurFlux);
  EXPECT_EQ(ordre->GetResultat(), nullptr);
}

TEST_F(Ordres, RouteParDefautEtComportementLocal) {
  TPossede<TOrdreCompteur> ordre(Creer<TOrdreCompteur>(nullptr));
  ASSERT_EQ(ordre->GetInterlocuteur(), TGestionnaireTypesInterlocuteur::InterlocuteurParDefaut());
  TErreur* erreur = Creer<TErreur>("refus");
  ordre->AReponde = erreur;
  EXPECT_EQ(ordre->Executer(), erreur);
  EXPECT_EQ(ordre->Avant, 1);
  EXPECT_EQ(ordre->Traitements, 1);
  EXPECT_EQ(ordre->Apres, 1);
  EXPECT_EQ(ordre->GetResultat(), erreur);
  // Local behaviour with no interlocutor: the order's own processing.
  TPossede<TOrdreCompteur> seul(new TOrdreCompteur());
  EXPECT_EQ(TComportementLocal::ClasseStatique().Executer(seul.get(), nullptr), nullptr);
  EXPECT_EQ(seul->Traitements, 1);
  TPossede<TCommandeVide> commande(Creer<TCommandeVide>(TCommandeVide::ParDefaut{}));
  EXPECT_EQ(commande->GetInterlocuteur(), TGestionnaireTypesInterlocuteur::InterlocuteurParDefaut());
}

TEST_F(Ordres, ComportementsNonImplementes) {
  TPossede<TErreur> objet(Creer<TErreur>("objet"));
  TResultat* r = TComportementOrdreParDefaut::ClasseStatique().Executer(objet.get(), nullptr);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), "Le comportement client serveur TComportementOrdreParDefaut n'est pas implémenté par la classe TErreur");
  TPossede<TInterlocuteur> simple(Creer<TInterlocuteur>(nullptr));
  r = TComportementAsynchrone::ClasseStatique().Executer(objet.get(), simple.get());
  EXPECT_EQ(r->Message(), "Le comportement client serveur TComportementAsynchrone n'est pas implémenté par la classe TInterlocuteur");
  r = TComportementEnvoiRequete::ClasseStatique().Executer(objet.get(), nullptr);
  EXPECT_EQ(r->Message(), "Le comportement client serveur TComportementEnvoiRequete n'est pas implémenté par la classe TErreur");
}

// The behaviours run by turns on orders, interlocutors and objects of several kinds: each run
// goes to the side that offers the behaviour, whatever was run before it.
TEST_F(Ordres, ComportementsDeGenresDiversATour) {
  TPossede<TConnexionTest> c(Creer<TConnexionTest>());
  TPossede<TInterlocuteurReseau> a(Creer<TInterlocuteurReseau>(nullptr, c.get()));
  a->SetComportement(&TComportementEnvoiRequete::ClasseStatique());
  TPossede<TOrdreCompteur> ordre(Creer<TOrdreCompteur>(a.get()));
  TPossede<TNotificationCompteur> notification(Creer<TNotificationCompteur>(nullptr));
  TPossede<TErreur> objet(Creer<TErreur>("objet"));
  const TComportement local = &TComportementLocal::ClasseStatique();
  const TComportement parDefaut = &TComportementOrdreParDefaut::ClasseStatique();
  const TComportement asynchrone = &TComportementAsynchrone::ClasseStatique();
  const TComportement requete = &TComportementEnvoiRequete::ClasseStatique();
  std::vector<TObject*> requetes, asynchrones;
  int traitementsOrdre = 0, traitementsNotification = 0;
  for (int tour = 0; tour < 3; ++tour) {
    SCOPED_TRACE(tour);
    // The interlocutor's local processing runs the order in place.
    EXPECT_EQ(local->Executer(ordre.get(), a.get()), nullptr);
    EXPECT_EQ(ordre->Traitements, ++traitementsOrdre);
    // Without an interlocutor, the order's own.
    EXPECT_EQ(local->Executer(notification.get(), nullptr), nullptr);
    EXPECT_EQ(notification->Traitements, ++traitementsNotification);
    // The order's own sending: through its interlocutor, as a request.
    EXPECT_EQ(parDefaut->Executer(ordre.get(), nullptr), nullptr);
    requetes.push_back(ordre.get());
    EXPECT_EQ(requete->Executer(ordre.get(), a.get()), nullptr);
    requetes.push_back(ordre.get());
    EXPECT_EQ(asynchrone->Executer(ordre.get(), a.get()), nullptr);
    asynchrones.push_back(ordre.get());
    EXPECT_EQ(c->Requetes, requetes);
    EXPECT_EQ(c->Asynchrones, asynchrones);
    // Neither side offers the behaviour: an error naming the side asked.
    TResultat* r = asynchrone->Executer(objet.get(), c.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Message(),
              "Le comportement client serveur TComportementAsynchrone n'est pas implémenté par la classe TConnexionTest");
    r = requete->Executer(objet.get(), nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Message(),
              "Le comportement client serveur TComportementEnvoiRequete n'est pas implémenté par la classe TErreur");
    r = local->Executer(objet.get(), objet.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Message(),
              "Le comportement client serveur TComportementLocal n'est pas implémenté par la classe TErreur");
    EXPECT_EQ(ordre->Traitements, traitementsOrdre);
  }
}

// Orders and notifications whose interlocutors are of several kinds, sent by turns: each goes to
// its own interlocutor's connection when it is a network interlocutor, whatever was sent before;
// an order to an interlocutor of another kind is refused and a notification is not sent.
TEST_F(Ordres, EnvoisParDesInterlocuteursDeGenresDiversATour) {
  TPossede<TConnexionTest> c(Creer<TConnexionTest>());
  TPossede<TInterlocuteurReseau> reseau(Creer<TInterlocuteurReseau>(nullptr, c.get()));
  reseau->SetComportement(&TComportementEnvoiRequete::ClasseStatique());
  TPossede<TConnexionTest> cDerive(Creer<TConnexionTest>());
  TPossede<TInterlocuteurDeriveTest> derive(Creer<TInterlocuteurDeriveTest>(nullptr, cDerive.get()));
  derive->SetComportement(&TComportementAsynchrone::ClasseStatique());
  TPossede<TInterlocuteur> simple(Creer<TInterlocuteur>(nullptr));
  TPossede<TOrdreCompteur> parReseau(Creer<TOrdreCompteur>(reseau.get()));
  TPossede<TOrdreCompteur> parDerive(Creer<TOrdreCompteur>(derive.get()));
  TPossede<TOrdreCompteur> parSimple(Creer<TOrdreCompteur>(simple.get()));
  TPossede<TNotificationCompteur> diffuseeReseau(Creer<TNotificationCompteur>(reseau.get()));
  TPossede<TNotificationCompteur> diffuseeDerive(Creer<TNotificationCompteur>(derive.get()));
  TPossede<TNotificationCompteur> diffuseeSimple(Creer<TNotificationCompteur>(simple.get()));
  std::vector<TObject*> requetes, asynchrones;
  for (int tour = 0; tour < 3; ++tour) {
    SCOPED_TRACE(tour);
    EXPECT_EQ(parReseau->Envoyer(), nullptr);
    requetes.push_back(parReseau.get());
    EXPECT_THROW(parSimple->Envoyer(), std::bad_cast);
    EXPECT_EQ(parDerive->Envoyer(), nullptr);
    asynchrones.push_back(parDerive.get());
    // Only an asynchronous network interlocutor carries a notification.
    EXPECT_EQ(diffuseeDerive->Diffuser(), nullptr);
    asynchrones.push_back(diffuseeDerive.get());
    EXPECT_EQ(diffuseeSimple->Diffuser(), nullptr);
    EXPECT_EQ(diffuseeReseau->Diffuser(), nullptr);
    EXPECT_EQ(parDerive->Envoyer(), nullptr);
    asynchrones.push_back(parDerive.get());
    EXPECT_EQ(c->Requetes, requetes);
    EXPECT_TRUE(c->Asynchrones.empty());
    EXPECT_TRUE(cDerive->Requetes.empty());
    EXPECT_EQ(cDerive->Asynchrones, asynchrones);
  }
  EXPECT_EQ(parReseau->Traitements + parDerive->Traitements + parSimple->Traitements, 0);
}

TEST_F(Ordres, DiffusionLocaleNEnvoieRien) {
  TPossede<TNotificationCompteur> n(Creer<TNotificationCompteur>(nullptr));
  EXPECT_EQ(n->Diffuser(), nullptr);
  EXPECT_EQ(TComportementAsynchrone::ClasseStatique().Executer(n.get(), nullptr), nullptr);
  EXPECT_EQ(n->Traitements, 0);
}

TEST_F(Ordres, InterlocuteurCommeConnexion) {
  TPossede<TConnexionTest> c(Creer<TConnexionTest>());
  TPossede<TInterlocuteurReseau> b(Creer<TInterlocuteurReseau>(nullptr, c.get()));
  TPossede<TInterlocuteurReseau> a(Creer<TInterlocuteurReseau>(nullptr, b.get()));
  TPossede<TOrdreCompteur> ordre(Creer<TOrdreCompteur>(a.get()));
  a->SetComportement(&TComportementEnvoiRequete::ClasseStatique());
  EXPECT_TRUE(a->EstConnecte());
  EXPECT_EQ(ordre->Envoyer(), nullptr);
  a->SetComportement(&TComportementAsynchrone::ClasseStatique());
  EXPECT_EQ(ordre->Envoyer(), nullptr);
  EXPECT_EQ(c->Requetes, std::vector<TObject*>{ordre.get()});
  EXPECT_EQ(c->Asynchrones, std::vector<TObject*>{ordre.get()});
  EXPECT_EQ(ordre->Traitements, 0);
  // Without a connection nothing is connected and nothing is sent.
  TPossede<TInterlocuteurReseau> isole(Creer<TInterlocuteurReseau>(nullptr, nullptr));
  EXPECT_FALSE(isole->EstConnecte());
  EXPECT_EQ(isole->EnvoyerRequete(ordre.get(), nullptr), nullptr);
  // An interlocutor asked to process something that is not an order refuses it.
  TPossede<TErreur> objet(Creer<TErreur>("x"));
  EXPECT_THROW(isole->TraiterLocalement(objet.get()), std::bad_cast);
}

TEST(RegistreInterlocuteurs, TypesEtInterlocuteurParDefaut) {
  TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TypeDeClasse(TTypeTest::ClasseStatique());
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::TypeDeClasse(TTypeTest::ClasseStatique()), t);
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::TrouverTypeParNom("TTypeTest"), t);

  // An interlocutor of an unregistered type is owned by nobody and never the default.
  TInterlocuteur* avant = TGestionnaireTypesInterlocuteur::InterlocuteurParDefaut();
  TPossede<TTypeInterlocuteur> autre(Creer<TTypeNonEnregistre>());
  TPossede<TInterlocuteurReseau> orphelin(Creer<TInterlocuteurReseau>(autre.get(), nullptr));
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::EnregistrerInterlocuteur(orphelin.get()), -1);
  TGestionnaireTypesInterlocuteur::DefinirInterlocuteurParDefaut(orphelin.get());
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::InterlocuteurParDefaut(), avant);

  // Finalising frees the types and their interlocutors and clears the default one.
  TGestionnaireTypesInterlocuteur::Finaliser();
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::InterlocuteurParDefaut(), nullptr);
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::TrouverType(TTypeTest::ClasseStatique()), nullptr);
  TPossede<TInterlocuteurReseau> sansRegistre(Creer<TInterlocuteurReseau>(autre.get(), nullptr));
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::EnregistrerInterlocuteur(sansRegistre.get()), -1);
  TPossede<TOrdreCompteur> ordre(Creer<TOrdreCompteur>(nullptr));
  EXPECT_EQ(ordre->GetInterlocuteur(), nullptr);
  TResultat* r = ordre->Envoyer();
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r->Message().find("TOrdreCompteur"), std::string::npos);
  EXPECT_EQ(ordre->Traitements, 0);

  // Interlocutors register with their type; the same object once.
  TInterlocuteurReseau* i = InterlocuteurLocalParDefaut();
  TTypeInterlocuteur* nouveau = TGestionnaireTypesInterlocuteur::TrouverType(TTypeTest::ClasseStatique());
  EXPECT_EQ(nouveau->NombreInterlocuteurs(), 1);
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::EnregistrerInterlocuteur(i), 0);
  EXPECT_EQ(nouveau->NombreInterlocuteurs(), 1);
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::InterlocuteurParDefaut(), i);
}

// A connector that takes part in transactions: it notes each call in a shared journal and
// answers an error when it serialises.
class TConnecteurTransactionEssai : public TObjetInterfacable,
                                    public IConnecteurDeDonnee,
                                    public ITransactionInterlocuteur {
  BV_CLASSE(TConnecteurTransactionEssai)

 public:
  TConnecteurTransactionEssai(std::string nom, std::string* journal)
      : TObjetInterfacable(nullptr, false), Nom(std::move(nom)), Journal(journal) {}
  void DebutTransaction() override { *Journal += "D" + Nom; }
  void FinTransaction() override { *Journal += "F" + Nom; }
  TResultat* SerialiserTransaction(IFormatter*) override {
    *Journal += "S" + Nom;
    return Creer<TErreur>("refus " + Nom);
  }
  TResultat* ValiderTransaction() override { return nullptr; }
  bool EnTransaction() override { return false; }

  std::string Nom;
  std::string* Journal;  // not owned
};
BV_DEFINIR_CLASSE(TConnecteurTransactionEssai, TObjetInterfacable, IConnecteurDeDonnee, ITransactionInterlocuteur)

TEST(RegistreInterlocuteurs, ConnecteursDuTypeComptes) {
  std::string journal;
  TPossede<TConnecteurTransactionEssai> a(Creer<TConnecteurTransactionEssai>("a", &journal));
  TPossede<TConnecteurTransactionEssai> b(Creer<TConnecteurTransactionEssai>("b", &journal));
  const std::int32_t libre = a->GetCompteurReferences();
  {
    TPossede<TTypeInterlocuteur> type(Creer<TTypeNonEnregistre>());
    type->AjouterConnecteur(b.get());
    type->AjouterConnecteur(a.get());
    ASSERT_EQ(type->GetConnecteurs()->NombreElements(), 2);
    EXPECT_EQ(a->GetCompteurReferences(), libre + 1);
    // Every connector in the order added; the errors gathered under the type's heading.
    type->DebutTransaction();
    TPossede<TResultat> erreur(type->ValiderTransaction());
    type->FinTransaction();
    EXPECT_EQ(journal, "DbDaSbSaFbFa");
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->Message(), "TTypeNonEnregistre : SerialiserTransaction");
    ASSERT_EQ(erreur->NombreResultats(), 2);
    EXPECT_EQ(erreur->Resultat(0)->Message(), "refus b");
  }
  // The type gave its references back when it went.
  EXPECT_EQ(a->GetCompteurReferences(), libre);
  EXPECT_EQ(b->GetCompteurReferences(), libre);
}

TEST(RegistreInterlocuteurs, TransactionsDuType) {
  TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TypeDeClasse(TTypeTest::ClasseStatique());
  t->DebutTransaction();
  EXPECT_TRUE(t->EnTransaction());
  EXPECT_EQ(t->ValiderTransaction(), nullptr);
  EXPECT_NE(t->GetTransactionSerialisee(), nullptr);
  EXPECT_EQ(t->GetTransactionSerialisee()->GetTaille(), 0);
  t->FinTransaction();
  EXPECT_FALSE(t->EnTransaction());
  EXPECT_EQ(t->GetTransactionSerialisee(), nullptr);
}

}  // namespace
}  // namespace brevanor::test
