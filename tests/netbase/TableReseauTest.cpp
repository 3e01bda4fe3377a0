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
constexpr TProprieteDeclaree champsIdent[] = {champs::String("Nom")};
BV_DEFINIR_ARTICLE(TArticleIdent, TArticleReseau, champsIdent)

std::uint32_t CreerArticle(TTable* table, const std::string& nom) {
  TArticle* a = TArticle::CreerArticleTransitoire(TArticleIdent::ClasseStatique(), nullptr, MaxInt);
  a->SetString(1, nom);
  EXPECT_EQ(a->Creer(table), nullptr);
  const std::uint32_t ident = static_cast<TArticleReseau*>(a)->GetIdent();
  a->Liberer();
  return ident;
}

TEST(TableReseau, IdentsEtReference) {
  TPossede<TBaseReseau> base(Creer<TBaseReseau>("B"));
  auto* table = dynamic_cast<TTableReseau*>(base->TableOuCreer(TArticleIdent::ClasseStatique()));
  ASSERT_NE(table, nullptr);
  EXPECT_NE(table->GetIndexParIdent(), MaxInt);
  EXPECT_EQ(CreerArticle(table, "a"), 1u);
  EXPECT_EQ(CreerArticle(table, "b"), 2u);
  EXPECT_EQ(CreerArticle(table, "c"), 3u);
  table->SetIdentMax(7);
  EXPECT_EQ(CreerArticle(table, "d"), 8u);

  // By reference: the 16 bytes of the identifier, read back as the registered table.
  auto f = CreerPossede<TBinaryFormatter>();
  TFSObjetParReference::Ecrire(table, f.get());
  EXPECT_EQ(Octets(f.get()).size(), 16u);
  auto g = CreerPossede<TBinaryFormatter>();
  g->EcrireObjet(table, &TFSObjetParReference::ClasseStatique());
  auto l = Lecteur(Octets(g.get()));
  EXPECT_EQ(l->LireObjet(), table);
  auto inconnu = Octets(g.get());
  inconnu.back() ^= 0x5A;
  auto m = Lecteur(inconnu);
  EXPECT_EQ(m->LireObjet(), nullptr);
}

TEST(TableReseau, DeclarationsDUneBaseEtDeSesTables) {
  TPossede<TBaseReseau> source(Creer<TBaseReseau>("S"));
  TPossede<TBaseReseau> cible(Creer<TBaseReseau>("C"));
  TCustomTable* ts = source->TableOuCreer(TArticleIdent::ClasseStatique());
  TCustomTable* tc = cible->TableOuCreer(TArticleIdent::ClasseStatique());
  TPossede<TDeclarationObjetsReseau> decl(Creer<TDeclarationObjetsReseau>());
  source->Declarer(decl.get());
  ASSERT_EQ(decl->Nombre(), 2);
  TIdentifiantReseau idSource{}, idTable{};
  source->GetIdentifiant(idSource);
  ts->Comme<IObjetReseau>()->GetIdentifiant(idTable);
  TGestionnaireIdentificationReseau::Retirer(source.get());
  TGestionnaireIdentificationReseau::Retirer(ts);
  cible->AppliquerDeclaration(decl.get());
  EXPECT_EQ(decl->Nombre(), 0);
  EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(idSource), cible.get());
  EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(idTable), tc);

  // A table declaration naming a class that is not an article class is refused.
  auto f = CreerPossede<TBinaryFormatter>();
  EcrireIdentifiant(f.get(), idTable);
  f->EcrireChaine("TErreur");
  auto l = Lecteur(Octets(f.get()));
  EXPECT_THROW(dynamic_cast<TTableReseau*>(tc)->LireDeclaration(l.get()), platform::EErreurFlux);
}

}  // namespace
}  // namespace brevanor::test
