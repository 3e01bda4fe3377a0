#include "netbase/OutilsZoK.h"

#include <cstring>

#include "netbase/ControleBase.h"

namespace brevanor::test {

BV_DEFINIR_CLASSE(TNetQoZoKEssai, TNetQoZoK)

TNetQoZoKEssai::TNetQoZoKEssai(TNetBase* base, std::string extension, std::string nom)
    : TNetQoZoK(base, std::move(extension), std::move(nom), TailleReseauEssai, RoutinesArticleEssai(), true) {}

std::uint32_t TNetQoZoKEssai::Ajouter(std::uint32_t valeur) {
  TArticleEssai a;
  a.Valeur = valeur;
  std::strncpy(a.Nom, "z", sizeof a.Nom);
  std::uint32_t numero = 0;
  TErreur* e = Creer(&a, numero);
  EXPECT_EQ(e, nullptr) << (e != nullptr ? e->Message() : "");
  return numero;
}

void TNetQoZoKEssai::Changer(std::uint32_t ident, std::uint32_t valeur) {
  std::uint32_t numero = 0;
  ASSERT_TRUE(NumeroDIdent(ident, numero));
  TArticleEssai a;
  TypeQo::LireArticle(Curseur(), numero, &a);
  a.Valeur = valeur;
  TErreur* e = Modifier(numero, &a);
  EXPECT_EQ(e, nullptr) << (e != nullptr ? e->Message() : "");
}

std::int64_t TNetQoZoKEssai::Valeur(std::uint32_t ident) {
  std::uint32_t numero = 0;
  if (!NumeroDIdent(ident, numero)) return -1;
  TArticleEssai a;
  TypeQo::LireArticle(Curseur(), numero, &a);
  return a.Valeur;
}

std::vector<std::uint32_t> TNetQoZoKEssai::ToutesLesIdents() {
  std::vector<std::uint32_t> r;
  TArticleEssai a;
  for (std::uint32_t p = 1; p <= NombreArticles(); ++p) {
    TypeQo::LireALaPosition(Curseur(), 1, p, &a);
    r.push_back(a.Ident);
  }
  return r;
}

std::size_t Occurrences(const std::string& chemin, const std::string& texte) {
  const std::vector<std::uint8_t> o = LireOctets(chemin);
  const std::string s(o.begin(), o.end());
  std::size_t n = 0;
  for (std::size_t p = s.find(texte); p != std::string::npos; p = s.find(texte, p + 1)) ++n;
  return n;
}

void BaseZoKEssai::SetUp() {
  base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, &CreerSessionEssai);
  table = base->DeclarerTable<TNetQoZoKEssai>("ESSAI");
}

void BaseZoKEssai::TearDown() { Liberer(base); }

void BaseZoKEssai::Rouvrir() {
  Liberer(base);
  base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, &CreerSessionEssai);
  table = base->DeclarerTable<TNetQoZoKEssai>("ESSAI");
  TResultat* r = base->LireFichiers(nullptr);
  EXPECT_EQ(r, nullptr) << TexteComplet(r);
}

void BaseZoKEssai::EcritureImmediate() {
  TResultat* r = base->EcrireFichiers(nullptr);  // the file exists before its journal grows
  ASSERT_EQ(r, nullptr) << TexteComplet(r);
  base->Controle()->SetEcritureImmediate(true);
}

}  // namespace brevanor::test
