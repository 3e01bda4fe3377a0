#pragma once
// The frame listing the courses of one distribution service (TListeCoursServiceRepartition
// shown on the kit's list), and its dialog: to consult the courses, or in selection mode to
// check the courses to take out of the service.
#include <cstdint>
#include <string>
#include <vector>

#include "forecast/distribution/models/ListeCoursServiceRepartition.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVSkinListe;
class TContexteApplication;
class TNetBase;

class TCadreListeCoursServiceRepartition : public TBVSkinFrame {
 public:
  explicit TCadreListeCoursServiceRepartition(QWidget* parent = nullptr);
  // The rows of the service, the columns shown as the list says, the frame (and the dialog it
  // sits in) sized to the list.
  void Remplir(const TContexteApplication& contexte, TNetBase* base, std::uint32_t service, bool selection);
  // A click on a row toggles its course (in selection mode).
  void CliquerLigne(int rangee);
  const std::vector<std::uint32_t>& Cochees() const { return Liste.Cochees; }

  TListeCoursServiceRepartition Liste;
  TBVSkinListe* FListeCours = nullptr;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void PeindreCellule(std::int32_t colonne, int rangee, TRect& rect);
  TNetBase* Base = nullptr;
  QImage CocheVerte;
};

// The dialog of the service's courses under the title's key; in selection mode, true when the
// user says yes, the checked course links in choix (sorted). The tables it reads keep their
// positions.
bool ExecuterListeCoursService(const TContexteApplication& contexte, TNetBase* base, std::uint32_t service,
                               bool selection, const std::string& titre, std::vector<std::uint32_t>& choix);

}  // namespace brevanor
