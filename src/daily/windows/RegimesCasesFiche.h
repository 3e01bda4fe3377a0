#pragma once
// The selection window over a regime filter: every box of the filter, shown or not, one row
// each (the green tick of its temporary tick, then its label); a click toggles the row's tick,
// and only a validation keeps the ticks (TListeCasesArticles' rules).
#include <QString>
#include <memory>

#include "daily/windows/models/RegimesCasesModele.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TFicheSelection;
class TNetBase;
class TSourceSelectionBase;
struct TSessionSelection;

class TChoixCasesArticles {
 public:
  TChoixCasesArticles();
  ~TChoixCasesArticles();
  TChoixCasesArticles(const TChoixCasesArticles&) = delete;
  TChoixCasesArticles& operator=(const TChoixCasesArticles&) = delete;

  // The window beside the rectangle (screen coordinates), captioned, its one column that wide;
  // true when validated (the boxes then take the ticks chosen).
  bool Choisir(TNetBase* base, TListeCasesArticles& cases, const TRect& rectangle, const QString& titre, int largeur);
  // The window of the last choice (nil before the first).
  TFicheSelection* Dialogue() const { return Fiche.get(); }

 private:
  std::unique_ptr<TSessionSelection> Session;
  std::unique_ptr<TSourceSelectionBase> Source;
  std::unique_ptr<TFicheSelection> Fiche;
  TNetBase* Base = nullptr;
};

}  // namespace brevanor
