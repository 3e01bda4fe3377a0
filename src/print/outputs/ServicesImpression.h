#pragma once
// What the print context asks of the window kit: its message box (an OK box, for the errors
// of a run) and the wait box of a run (the kit's IProgression).
#include <memory>

#include "core/objects/ObjetInterfacable.h"
#include "print/framework/ImpressionContexte.h"
#include "ui/kit/windows/PatienceSkin.h"

namespace brevanor {

// The context's message box becomes the kit's (AfficherMessage, OK button).
void InstallerMessagesImpression(TContexteImpression& contexte);

// The kit's wait box as a run drives it; pending events go through the kit.
class TProgressionImpressionKit : public IProgressionImpression {
 public:
  explicit TProgressionImpressionKit(TRef<IProgression> fenetre) : fenetre_(std::move(fenetre)) {}
  bool EstInterrompu() override { return fenetre_->EstInterrompu(); }
  void SetMessage(const std::string& texte) override { fenetre_->SetMessage(QString::fromStdString(texte)); }
  void SetTexteInfoProgression(const std::string& texte) override {
    fenetre_->SetTexteInfoProgression(QString::fromStdString(texte));
  }
  void SetValeur(std::uint32_t v) override { fenetre_->SetValeur(v); }
  void SetValeurMin(std::uint32_t v) override { fenetre_->SetValeurMin(v); }
  void SetValeurMax(std::uint32_t v) override { fenetre_->SetValeurMax(v); }
  void Avancer(std::uint32_t pas) override { fenetre_->Avancer(pas); }
  void Afficher() override { fenetre_->Afficher(); }
  void Masquer() override { fenetre_->Masquer(); }
  void TraiterMessagesEnAttente() override;

 private:
  TRef<IProgression> fenetre_;
};

// The wait box of one operation at a time: opened over its owner (none: the skin given, else
// the application's main skin), closed and released by Fermer or with the holder.
class TPatienceImpressionKit {
 public:
  ~TPatienceImpressionKit() { Fermer(); }
  IProgressionImpression* Ouvrir(QWidget* proprietaire, TBVbsSkinData* skin, std::uint32_t options,
                                 const std::string& texte);
  void Fermer();

 private:
  TRef<IProgression> fenetre_;
  std::unique_ptr<TProgressionImpressionKit> progression_;
};

}  // namespace brevanor
