#pragma once
// The regime filter of the study-hall windows: one box per regime (or per exit regime), the few
// most used shown in the window and every one reachable through the selection window. The
// boxes are laid out by frequency (the first N shown), then ordered by label with the no-regime
// box first; the selection window works on temporary ticks that only a validation keeps.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

struct TCaseArticle {
  std::uint32_t Article = 0;
  std::uint32_t Frequence = 0;  // how many students carry the article
  std::string Libelle;
  std::string LibelleTri;  // empty for the no-regime article, which sorts first
  bool Coche = false;
  bool CocheTemporaire = false;  // the tick shown in the selection window while it is open
  bool Visible = false;
};

class TListeCasesArticles {
 public:
  std::vector<TCaseArticle> Cases;

  // The boxes by frequency (largest first), the first N visible, then by sort label (case
  // ignored, the user's locale); the visible boxes' indexes in that order.
  std::vector<std::size_t> Disposer(std::size_t visibles);
  // The articles of the ticked boxes.
  void LireCoches(std::vector<std::uint32_t>& articles) const;
  // Ticks exactly the boxes whose article is given.
  void EcrireCoches(const std::vector<std::uint32_t>& articles);
  std::size_t NombreCoches() const;

  // The selection window: opening sorts by label and copies each tick; a click toggles one
  // row's temporary tick; closing validated keeps the temporary ticks, otherwise nothing.
  void OuvrirChoix();
  void BasculerChoix(std::size_t rang);
  bool FermerChoix(bool valide);

 private:
  void TrierParLibelle();
};

// The regimes (first schooling block of each student) and the exit regimes of the base, with
// their labels ("FicAffPermanenceEleveAucunRegime" / "FicAffPermanenceEleveAucunRegimeSortie"
// for the empty article) and frequencies, nothing ticked.
TListeCasesArticles CasesRegimes(TNetBase* base);
TListeCasesArticles CasesRegimesSortie(TNetBase* base);

}  // namespace brevanor
