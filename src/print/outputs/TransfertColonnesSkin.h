#pragma once
// The print settings panel's column transfer list (the kit's two-list transfer) as the list
// logic's column manager fills and reads it.
#include <cstdint>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/models/Rectangle.h"
#include "ui/resources/models/ColonnesImprimees.h"

namespace brevanor {

class TBVSkinTransfert;

// The panel's column transfer list as the column manager fills and reads it. Its elements are
// the columns' catalogue rows; each list shows the short caption in its first column and the
// long one in its second under its heading, the mandatory printed columns in red.
class TTransfertColonnesSkin : public ITransfertColonnes {
 public:
  explicit TTransfertColonnesSkin(TBVSkinTransfert& transfert);
  ~TTransfertColonnesSkin() override;
  void DefinirListes(const TPresentationTransfert& presentation) override;
  void Vider() override;
  void AjouterDisponible(const TElementTransfert& element) override;
  void AjouterImprimee(const TElementTransfert& element) override;
  std::vector<std::uint32_t> LignesDisponibles() override;
  std::vector<std::uint32_t> LignesImprimees() override;
  std::int32_t LargeurListes() override;
  // The first column as given; the second takes the list's width less the first and the
  // margin, again whenever the list is resized (the panel lays its pages out once shown).
  void LargeursColonnes(std::int32_t premiere, std::int32_t seconde) override;
  // The texts a row of a list shows (first column, second); empty outside the lists.
  std::pair<std::string, std::string> Textes(bool imprimees, int ligne) const;

 private:
  void Peindre(bool imprimees, int colonne, int ligne, const TRect& r);
  void SuivreLargeur();
  std::unique_ptr<QObject> Suivi;  // the lists' resizes
  QPointer<QWidget> Controle;      // the transfer control while it exists
  std::int32_t Premiere = -1;  // the first column's width (none given yet)
  TBVSkinTransfert& Transfert;
  TPresentationTransfert Presentation;
  std::map<std::uint32_t, TElementTransfert> Elements;  // by catalogue row
};

}  // namespace brevanor
