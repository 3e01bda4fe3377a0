// Network tables and articles: identity, the reference form and idents.
#include <gtest/gtest.h>

#include "netbase/BaseReseau.h"
#include "netbase/OutilsReseau.h"
#include "netbase/TableReseau.h"

namespace brevanor::test {
namespace {

// Ident (from the network article), Nom (string).
class TArticleIdent : public TArticleReseau {
  BV_ARTICLE(TArticleIdent, TArticleReseau)
};
// Nom sits at position 1, after the Ident inherited at position 0, hence the SetString(1, nom) in
// CreerArticle.
constexpr TProprieteDeclaree champsIdent[] = {champs::String("Nom")};
BV_DEFINIR_ARTICLE(TArticleIdent, TArticleReseau, champsIdent)

std::uint32_t CreerArticle(TTable* table, const std::string& nom) {
  // The article starts outside any table and joins one only through Creer(table), which also gives
  // it its ident; a null result there means success.
  TArticle* a = TArticle::CreerArticleTransitoire(TArticleIdent::ClasseStatique(), nullptr, MaxInt);
  a->SetString(1, nom);
  EXPECT_EQ(a->Creer(table), nullptr);
  // Read before Liberer, since the article must not be touched once released.
  const std::uint32_t ident = static_cast<TArticleReseau*>(a)->GetIdent();
  a->Liberer();
  return ident;
}

// A connector that counts the references taken on it (and is freed by the test).
class TConnecteurCompte : public TObjetInterfacable, public IConnecteurDeDonnee {
  BV_CLASSE(TConnecteurCompte)

 public:
  TConnecteurCompte() : TObjetInterfacable(nullptr, false) {}
};
BV_DEFINIR_CLASSE(TConnecteurCompte, TObjetInterfacable, IConnecteurDeDonnee)

TEST(TableReseau, ConnecteursEtSecondTableauDeCardinaux) {
  // Both owners stand outside the inner block, so the connectors outlive the base and their counts
  // can still be read after it is destroyed.
  TPossede<TConnecteurCompte> a(Creer<TConnecteurCompte>());
  TPossede<TConnecteurCompte> b(Creer<TConnecteurCompte>());
  // The count with no table holding the connector. It serves as the baseline for b too, which is
  // created in the same way.
  const std::int32_t libre = a->GetCompteurReferences();
  {
    TPossede<TBaseReseau> base(Creer<TBaseReseau>("B"));
    auto* table = dynamic_cast<TTableReseau*>(base->TableOuCreer(TArticleIdent::ClasseStatique()));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->GetCardinaux(), nullptr);
    EXPECT_EQ(table->GetCardinaux()->NombreElements(), 0);
    EXPECT_EQ(table->GetCardinaux()->GetElementsParPage(), 32);
    TArrayOfIConnecteurDeDonnee* connecteurs = table->GetConnecteurs();
    ASSERT_NE(connecteurs, nullptr);
    EXPECT_EQ(connecteurs->NombreElements(), 0);

    // Kept in the order added whatever their addresses; removing one removes that one and
    // gives its reference back.
    TConnecteurCompte* haut = a.get() > b.get() ? a.get() : b.get();
    // The higher address is added first, so an array sorted by address would put bas at rank 0 and
    // fail the rank checks below.
    TConnecteurCompte* bas = haut == a.get() ? b.get() : a.get();
    connecteurs->Ajouter(TRef<IConnecteurDeDonnee>(haut));
    connecteurs->Ajouter(TRef<IConnecteurDeDonnee>(bas));
    ASSERT_EQ(connecteurs->NombreElements(), 2);
    EXPECT_EQ(connecteurs->ElementDeRang(0).Get(), static_cast<IConnecteurDeDonnee*>(haut));
    EXPECT_EQ(connecteurs->ElementDeRang(1).Get(), static_cast<IConnecteurDeDonnee*>(bas));
    // The temporary TRef passed to Ajouter is gone by now, so the one extra reference is the
    // array's own.
    EXPECT_EQ(haut->GetCompteurReferences(), libre + 1);
    // The TRef given here is a new one: the element is matched by the object it points to.
    EXPECT_TRUE(connecteurs->Supprimer(TRef<IConnecteurDeDonnee>(bas)));
    ASSERT_EQ(connecteurs->NombreElements(), 1);
    EXPECT_EQ(connecteurs->ElementDeRang(0).Get(), static_cast<IConnecteurDeDonnee*>(haut));
    EXPECT_EQ(bas->GetCompteurReferences(), libre);
  }
  // The table went with its base, and its array with it.
  EXPECT_EQ(a->GetCompteurReferences(), libre);
  // One of a and b is haut, still in the array when the block ended, so these two checks cover the
  // reference given back by the array's destruction.
  EXPECT_EQ(b->GetCompteurReferences(), libre);
}

TEST(TableReseau, IdentsEtReference) {
  TPossede<TBaseReseau> base(Creer<TBaseReseau>("B"));
  auto* table = dynamic_cast<TTableReseau*>(base->TableOuCreer(TArticleIdent::ClasseStatique()));
  ASSERT_NE(table, nullptr);
  EXPECT_NE(table->GetIndexParIdent(), MaxInt);
  EXPECT_EQ(CreerArticle(table, "a"), 1u);
  EXPECT_EQ(CreerArticle(table, "b"), 2u);
  EXPECT_EQ(CreerArticle(table, "c"), 3u);
  // The next ident follows the maximum, not the number of articles: with three articles and a
  // maximum of 7, the fourth gets 8.
  table->SetIdentMax(7);
  EXPECT_EQ(CreerArticle(table, "d"), 8u);

  // By reference: the 16 bytes of the identifier, read back as the registered table.
  auto f = CreerPossede<TBinaryFormatter>();
  TFSObjetParReference::Ecrire(table, f.get());
  EXPECT_EQ(Octets(f.get()).size(), 16u);
  auto g = CreerPossede<TBinaryFormatter>();
  // Naming the formatter class makes the table go out by reference, and LireObjet then returns the
  // very same object rather than a copy.
  g->EcrireObjet(table, &TFSObjetParReference::ClasseStatique());
  auto l = Lecteur(Octets(g.get()));
  EXPECT_EQ(l->LireObjet(), table);
  auto inconnu = Octets(g.get());
  // The XOR with a nonzero value always changes the last byte, so the identifier no longer matches
  // the table; an unknown reference reads as null, without an exception.
  inconnu.back() ^= 0x5A;
  auto m = Lecteur(inconnu);
  EXPECT_EQ(m->LireObjet(), nullptr);
}

TEST(TableReseau, DeclarationsDUneBaseEtDeSesTables) {
  TPossede<TBaseReseau> source(Creer<TBaseReseau>("S"));
  TPossede<TBaseReseau> cible(Creer<TBaseReseau>("C"));
  // Both bases hold a table of the same class, which lets the declared table find its counterpart
  // in cible.
  TCustomTable* ts = source->TableOuCreer(TArticleIdent::ClasseStatique());
  TCustomTable* tc = cible->TableOuCreer(TArticleIdent::ClasseStatique());
  TPossede<TDeclarationObjetsReseau> decl(Creer<TDeclarationObjetsReseau>());
  source->Declarer(decl.get());
  ASSERT_EQ(decl->Nombre(), 2);
  TIdentifiantReseau idSource{}, idTable{};
  source->GetIdentifiant(idSource);
  ts->Comme<IObjetReseau>()->GetIdentifiant(idTable);
  // The source objects leave the registry first, so that the lookups below can only succeed
  // through the identifiers cible and its table take over.
  TGestionnaireIdentificationReseau::Retirer(source.get());
  TGestionnaireIdentificationReseau::Retirer(ts);
  cible->AppliquerDeclaration(decl.get());
  EXPECT_EQ(decl->Nombre(), 0);
  EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(idSource), cible.get());
  EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(idTable), tc);

  // A table declaration naming a class that is not an article class is refused.
  auto f = CreerPossede<TBinaryFormatter>();
  // A declaration built by hand, in the order LireDeclaration reads it: the identifier, then the
  // class name.
  EcrireIdentifiant(f.get(), idTable);
  f->EcrireChaine("TErreur");
  auto l = Lecteur(Octets(f.get()));
  EXPECT_THROW(dynamic_cast<TTableReseau*>(tc)->LireDeclaration(l.get()), platform::EErreurFlux);
}

}  // namespace
}  // namespace brevanor::test
