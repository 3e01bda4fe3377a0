// The regime filter boxes: which are shown and in what order, the ticks read and written, and
// the selection window's temporary ticks.
#include <gtest/gtest.h>

#include "daily/windows/models/RegimesCasesModele.h"

namespace brevanor {
namespace {

// Six regimes and the no-regime article (article 1, the fewest students).
TListeCasesArticles SixRegimes() {
  TListeCasesArticles l;
  const auto ajouter = [&](std::uint32_t article, std::uint32_t frequence, const char* libelle) {
    TCaseArticle c;
    c.Article = article, c.Frequence = frequence, c.Libelle = libelle;
    c.LibelleTri = article == 1 ? "" : libelle;
    l.Cases.push_back(c);
  };
  ajouter(1, 1, "Aucun régime");
  ajouter(2, 40, "externe");
  ajouter(3, 3, "Interne");
  ajouter(4, 25, "Demi-pension");
  ajouter(5, 2, "Ticket");
  ajouter(6, 30, "Boursier");
  ajouter(7, 10, "Autre");
  return l;
}

std::vector<std::string> Libelles(const TListeCasesArticles& l, const std::vector<std::size_t>& rangs) {
  std::vector<std::string> r;
  for (std::size_t i : rangs) r.push_back(l.Cases[i].Libelle);
  return r;
}

TEST(RegimesCases, LesPlusFrequentsSontMontresParLibelleApresLAbsenceDeRegime) {
  TListeCasesArticles l = SixRegimes();
  EXPECT_EQ(Libelles(l, l.Disposer(4)), (std::vector<std::string>{"Autre", "Boursier", "Demi-pension", "externe"}));
  // Every box, the hidden ones included, in label order with the no-regime box first.
  std::vector<std::string> tous;
  for (const TCaseArticle& c : l.Cases) tous.push_back(c.Libelle);
  EXPECT_EQ(tous, (std::vector<std::string>{"Aucun régime", "Autre", "Boursier", "Demi-pension", "externe", "Interne",
                                            "Ticket"}));
  // The no-regime box shows first when it is among the most used.
  l.Cases[0].Frequence = 100;
  EXPECT_EQ(Libelles(l, l.Disposer(2)), (std::vector<std::string>{"Aucun régime", "externe"}));
}

TEST(RegimesCases, LaFenetreDeChoixNeGardeSesCochesQuALaValidation) {
  TListeCasesArticles l = SixRegimes();
  (void)l.Disposer(4);
  std::vector<std::uint32_t> coches{9};
  l.LireCoches(coches);
  EXPECT_TRUE(coches.empty());
  EXPECT_EQ(l.NombreCoches(), 0u);
  // A shown box and a hidden one.
  l.EcrireCoches({2, 5});
  l.OuvrirChoix();
  for (std::size_t i = 0; i < l.Cases.size(); ++i) l.BasculerChoix(i);
  EXPECT_FALSE(l.FermerChoix(false));
  l.LireCoches(coches);
  EXPECT_EQ(coches, (std::vector<std::uint32_t>{2, 5}));

  l.OuvrirChoix();
  l.BasculerChoix(0);  // the no-regime box
  l.BasculerChoix(6);  // "Ticket", hidden
  EXPECT_TRUE(l.FermerChoix(true));
  l.LireCoches(coches);
  EXPECT_EQ(coches, (std::vector<std::uint32_t>{1, 2}));
}

}  // namespace
}  // namespace brevanor
