#include "ArticlesTest.h"

#include <array>

namespace brevanor::test {

constexpr TProprieteDeclaree champsTest[] = {champs::String("Cle"), champs::Integer("Valeur"), champs::Double("Reel")};
BV_DEFINIR_ARTICLE(TArticleTest, TArticle, champsTest)

BV_DEFINIR_ARTICLE(TArticleVide, TArticle, {})

constexpr auto champsLarge = [] {
  std::array<TProprieteDeclaree, 300> a{};
  for (auto& p : a) p = champs::Integer("Colonne");
  return a;
}();
BV_DEFINIR_ARTICLE(TArticleLarge, TArticle, champsLarge)

constexpr TProprieteDeclaree champsCible[] = {champs::String("Nom")};
BV_DEFINIR_ARTICLE(TArticleCible, TArticle, champsCible)

constexpr TProprieteDeclaree champsLien[] = {
    BV_CHAMP_REFERENCE("Cible", TArticleCible), BV_CHAMP_REFERENCE("Autre", TArticleCible),
    BV_CHAMP_OBJET("Objet", TObject), champs::Interface("Lien"), champs::String("Nom")};
constexpr TRegleReference reglesLien[] = {{"Cible", RSR_SuppressionInterdite, false}};
BV_DEFINIR_ARTICLE(TArticleLien, TArticle, champsLien, reglesLien)

constexpr TProprieteDeclaree champsInconnu[] = {champs::String("Nom"), champs::Propriete("Valeur", "Variant", tkVariant)};
BV_DEFINIR_ARTICLE(TArticleInconnu, TArticle, champsInconnu)

std::vector<std::string> ClesSelonIndex(TTable& table, std::int32_t numeroIndex) {
  std::vector<std::string> r;
  auto* cle = dynamic_cast<TChampString*>(table.Champ(0));
  for (std::int32_t rang = 1;; ++rang) {
    const std::int32_t numero = table.PositionSelonIndex(rang, numeroIndex);
    if (numero == MaxInt) break;
    r.push_back(cle->GetValeur(numero - 1));
  }
  return r;
}

}  // namespace brevanor::test
