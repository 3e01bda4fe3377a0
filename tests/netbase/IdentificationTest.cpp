// Network identity: registration, the reference and declaration forms, declarations.
#include <gtest/gtest.h>

#include <cstring>

#include "netbase/BaseReseau.h"
#include "netbase/OutilsReseau.h"

namespace brevanor::test {
namespace {

TEST(Identification, EnregistrerDonneEtGardeUnIdentifiant) {
  TPossede<TBaseReseau> base(Creer<TBaseReseau>("B"));
  TIdentifiantReseau id{};
  base->GetIdentifiant(id);
  EXPECT_FALSE(EstIdentifiantNul(id));
  EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(id), base.get());
  EXPECT_EQ(TGestionnaireIdentificationReseau::Retirer(base.get()), 1);
  base->GetIdentifiant(id);
  EXPECT_TRUE(EstIdentifiantNul(id));
  EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(id), nullptr);
  EXPECT_EQ(TGestionnaireIdentificationReseau::Enregistrer(base.get()), 1);
  TIdentifiantReseau premier{}, second{};
  base->GetIdentifiant(premier);
  EXPECT_FALSE(EstIdentifiantNul(premier));
  EXPECT_EQ(TGestionnaireIdentificationReseau::Enregistrer(base.get()), 1);
  base->GetIdentifiant(second);
  EXPECT_EQ(premier, second);
  TPossede<TErreur> pasReseau(Creer<TErreur>("x"));
  EXPECT_EQ(TGestionnaireIdentificationReseau::Enregistrer(pasReseau.get()), 0);
}

TEST(Identification, OrdreDesIdentifiants) {
  TIdentifiantReseau a{}, b{};
  a.D4[7] = 1;  // last half
  b.D1 = 1;     // first half
  EXPECT_LT(ComparerIdentifiants(a, b), 0);
  TIdentifiantReseau negatif{};
  negatif.D3 = 0x8000;  // the sign bit of the first half
  EXPECT_LT(ComparerIdentifiants(negatif, a), 0);
  EXPECT_EQ(ComparerIdentifiants(a, a), 0);
}

TEST(Identification, DeclarationDUneBase) {
  TPossede<TBaseReseau> base(Creer<TBaseReseau>("B"));
  TPossede<TInfoDeclarationObjetReseau> d(Creer<TInfoDeclarationObjetReseau>(base.get()));
  auto f = CreerPossede<TBinaryFormatter>();
  d->Ecrire(f.get(), nullptr);
  EXPECT_EQ(Octets(f.get()).size(), 31u);

  // Applying a declaration moves the object to the declared identifier.
  TPossede<TBaseReseau> autre(Creer<TBaseReseau>("C"));
  auto l = Lecteur(Octets(f.get()));
  TPossede<TInfoDeclarationObjetReseau> lue(new TInfoDeclarationObjetReseau());
  lue->Lire(l.get(), nullptr);
  EXPECT_EQ(lue->GetNomClasse(), "TBaseReseau");
  TGestionnaireIdentificationReseau::Retirer(base.get());
  lue->Appliquer(autre.get());
  TIdentifiantReseau id{};
  autre->GetIdentifiant(id);
  EXPECT_EQ(id, lue->GetIdentifiant());
  EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(id), autre.get());
}

TEST(Identification, ObjetParReference) {
  TPossede<TBaseReseau> base(Creer<TBaseReseau>("B"));
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireObjet(base.get(), &TFSObjetParReference::ClasseStatique());
  const auto octets = Octets(f.get());
  // Class name, mode name, then the 16 bytes of the identifier.
  EXPECT_EQ(octets.size(), 4u + 11 + 4 + 20 + 16);
  auto l = Lecteur(octets);
  EXPECT_EQ(l->LireObjet(), base.get());
  // An identifier that nothing holds reads as nil.
  auto inconnu = octets;
  inconnu.back() ^= 0xFF;
  auto m = Lecteur(inconnu);
  EXPECT_EQ(m->LireObjet(), nullptr);
}

TEST(Identification, TableauDeDeclarations) {
  TPossede<TBaseReseau> base(Creer<TBaseReseau>("B"));
  TPossede<TDeclarationObjetsReseau> decl(Creer<TDeclarationObjetsReseau>());
  base->Declarer(decl.get());
  ASSERT_EQ(decl->Nombre(), 1);
  EXPECT_EQ(decl->Extraire(1), nullptr);
  EXPECT_EQ(decl->Nombre(), 1);
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireObjet(decl.get(), &TFSDeclarationObjet::ClasseStatique());
  auto l = Lecteur(Octets(f.get()));
  TPossede<TObject> lu(l->LireObjet());
  auto* relu = dynamic_cast<TDeclarationObjetsReseau*>(lu.get());
  ASSERT_NE(relu, nullptr);
  ASSERT_EQ(relu->Nombre(), 1);
  EXPECT_EQ(relu->Element(0)->NomClasse(), "TInfoDeclarationBaseReseau");

  // An array holding anything but declarations is the read error.
  TPossede<TArrayOfTObject> faux(Creer<TArrayOfTObject>(32, true, false, false));
  TPossede<TErreur> intrus(Creer<TErreur>("x"));
  faux->Ajouter(intrus.get());
  auto g = CreerPossede<TBinaryFormatter>();
  g->EcrireObjet(faux.get(), nullptr);
  auto m = Lecteur(Octets(g.get()));
  TPossede<TDeclarationObjetsReseau> cible(Creer<TDeclarationObjetsReseau>());
  EXPECT_THROW(cible->Lire(m.get(), nullptr), platform::EErreurFlux);
  EXPECT_EQ(cible->Nombre(), 0);

  // What the refused read made is freed, down to the elements of an array that its stream says
  // does not own them (the leak check of the test run finds nothing left).
  for (bool possedant : {false, true}) {
    TPossede<TErreur> perdu(Creer<TErreur>("y"));
    TPossede<TArrayOfTObject> interieur(Creer<TArrayOfTObject>(32, true, false, false));
    interieur->Ajouter(perdu.get());
    TPossede<TArrayOfTObject> exterieur(Creer<TArrayOfTObject>(32, true, possedant, false));
    exterieur->Ajouter(possedant ? interieur.release() : interieur.get());
    auto h = CreerPossede<TBinaryFormatter>();
    h->EcrireObjet(exterieur.get(), nullptr);
    auto n = Lecteur(Octets(h.get()));
    EXPECT_THROW(cible->Lire(n.get(), nullptr), platform::EErreurFlux) << possedant;
    EXPECT_EQ(cible->Nombre(), 0);
  }
}

TEST(BaseReseau, TypesEtTransactions) {
  TPossede<TBaseReseau> base(Creer<TBaseReseau>("B"));
  EXPECT_EQ(base->ValiderTransaction(), nullptr);
  EXPECT_EQ(base->TypeInterlocuteur(TTypeTest::ClasseStatique()), nullptr);
  TTypeInterlocuteur* t = base->EnregistrerTypeInterlocuteur(TTypeTest::ClasseStatique());
  EXPECT_EQ(base->TypeInterlocuteur(TTypeTest::ClasseStatique()), t);
  base->DebutTransaction();
  EXPECT_TRUE(base->EnTransaction());
  EXPECT_TRUE(t->EnTransaction());
  base->FinTransaction();
  EXPECT_FALSE(t->EnTransaction());
}

TEST(BaseReseau, EcritureDansUnMode) {
  TPossede<TBaseReseau> base(Creer<TBaseReseau>("Nom"));
  // By reference: the identifier only; in a content mode, the identifier and then the base.
  auto f = CreerPossede<TBinaryFormatter>();
  base->Ecrire(f.get(), &TFSObjetParReference::ClasseStatique());
  EXPECT_EQ(Octets(f.get()).size(), 16u);
  auto g = CreerPossede<TBinaryFormatter>();
  base->Ecrire(g.get(), &TFSContenuObjet::ClasseStatique());
  const auto octets = Octets(g.get());
  ASSERT_EQ(octets.size(), 16u + 4 + 3 + 1);
  TIdentifiantReseau id{};
  base->GetIdentifiant(id);
  EXPECT_EQ(std::memcmp(octets.data(), &id, 16), 0);
  EXPECT_EQ(std::string(octets.begin() + 20, octets.begin() + 23), "Nom");
}

TEST(BaseReseau, LaCopieDUneBaseReseauPrendSonIdentifiant) {
  TPossede<TBaseReseau> source(Creer<TBaseReseau>("S"));
  TIdentifiantReseau idSource{}, idCopie{}, ancien{};
  source->GetIdentifiant(idSource);
  {
    TPossede<TBaseReseau> copie(Creer<TBaseReseau>("C"));
    copie->GetIdentifiant(ancien);
    copie->Assigner(source.get(), true);
    EXPECT_EQ(copie->GetNom(), "S");
    copie->GetIdentifiant(idCopie);
    EXPECT_EQ(idCopie, idSource);
    EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(idSource), copie.get());
    // Its former identifier no longer names it.
    EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(ancien), nullptr);
  }
  // A plain base gives its name only.
  TPossede<TBase> simple(Creer<TBase>("P"));
  TPossede<TBaseReseau> autre(Creer<TBaseReseau>("A"));
  autre->GetIdentifiant(ancien);
  autre->Assigner(simple.get(), true);
  autre->GetIdentifiant(idCopie);
  EXPECT_EQ(idCopie, ancien);
  EXPECT_EQ(autre->GetNom(), "P");
}

}  // namespace
}  // namespace brevanor::test
