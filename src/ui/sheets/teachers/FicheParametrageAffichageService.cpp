/*
 * Builds a modal check-box dialog from a request mask and copies the ticks back into an options
 * structure. ParametrerAffichageService drives it: Creer makes the window, Preparer lays out one
 * box per option, Executer runs it, and Appliquer writes the result on OK. Preparer must come
 * before Appliquer, because both rely on Options and Cases being parallel lists.
 */
#include "ui/sheets/teachers/FicheParametrageAffichageService.h"

#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {
constexpr int fpasMarge = 10, fpasLargeur = 300, fpasLigne = 22, fpasLargeurBouton = 75, fpasHauteurBouton = 26;
QString fpasCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
}  // namespace

TFicheParametrageAffichageService::TFicheParametrageAffichageService(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TFicheParametrageAffichageService* TFicheParametrageAffichageService::Creer() {
  // The constructor leaves the window bare. This callback, registered before the window is
  // created, is what runs FormCreate, and the cast makes it ignore a window of another class.
  EnregistrerConstructeurFenetreArrondie("TFicheParametrageAffichageService", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheParametrageAffichageService*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheParametrageAffichageService>();
}

void TFicheParametrageAffichageService::FormCreate() {
  setObjectName("FicheParametrageAffichageService");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(fpasCle("WinAffServiceParametrageListe"));
}

void TFicheParametrageAffichageService::Preparer(std::uint8_t demandees, const TOptionsAffichageService& options) {
  for (TBVSkinCheckBox* c : Cases) delete c;
  Cases.clear();
  delete BtnOK;
  delete BtnAnnuler;
  Options = CasesOptionsService(demandees);
  // The height follows the number of boxes: three options give 10 + 3 * 22 + 10 + 26 + 10 = 122.
  const int hauteur = fpasMarge + static_cast<int>(Options.size()) * fpasLigne + fpasMarge + fpasHauteurBouton + fpasMarge;
  SetClientWidth(fpasLargeur);
  SetClientHeight(hauteur);
  auto* client = new TZoKPanel(this);
  client->setObjectName("PanelFond");
  client->SetBevelOuter(bvNone);
  client->setGeometry(contentsRect().left(), contentsRect().top(), fpasLargeur, hauteur);
  int y = fpasMarge;
  for (const TCaseOptionService& o : Options) {
    auto* c = new TBVSkinCheckBox(client);
    c->setObjectName(o.Cle);
    c->SetCaption(fpasCle(o.Cle));
    c->setGeometry(fpasMarge, y, fpasLargeur - 2 * fpasMarge, 17);
    // Option is a pointer to member, so one loop serves every option. Appliquer writes through the
    // same pointer.
    c->SetChecked(options.*(o.Option));
    Cases.push_back(c);
    y += fpasLigne;
  }
  const auto bouton = [&](const char* nom, const char* texte, int gauche) {
    auto* b = new TBVbsSkinButton(client);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(QString::fromUtf8(texte));
    b->setGeometry(gauche, hauteur - fpasMarge - fpasHauteurBouton, fpasLargeurBouton, fpasHauteurBouton);
    return b;
  };
  BtnAnnuler = bouton("BtnAnnuler", "Annuler", fpasLargeur - fpasMarge - fpasLargeurBouton);
  // Placed from the right edge: Cancel starts at 300 - 10 - 75 = 215 and OK at 300 - 2 * 85 = 130,
  // which leaves a gap of 10 between them.
  BtnOK = bouton("BtnOK", "OK", fpasLargeur - 2 * (fpasMarge + fpasLargeurBouton));
  BtnOK->SetDefault(true);
  BtnAnnuler->Cancel = true;
  BtnOK->OnClick = [this](QWidget*) {
    ModalResult = mrOk;
    // Hidden, not deleted: Appliquer still reads the boxes after the dialog has closed.
    hide();
  };
  BtnAnnuler->OnClick = [this](QWidget*) {
    ModalResult = mrCancel;
    hide();
  };
}

void TFicheParametrageAffichageService::Appliquer(TOptionsAffichageService& options) const {
  // Box i belongs to option i. Options that were not asked for have no box and keep their value.
  for (std::size_t i = 0; i < Options.size() && i < Cases.size(); ++i) options.*(Options[i].Option) = Cases[i]->Checked();
}

bool ParametrerAffichageService(std::uint8_t demandees, TOptionsAffichageService& options) {
  std::unique_ptr<TFicheParametrageAffichageService> f(TFicheParametrageAffichageService::Creer());
  f->Preparer(demandees, options);
  // Any result other than OK leaves the caller's options untouched, since Preparer only reads
  // them.
  if (f->Executer() != mrOk) return false;
  f->Appliquer(options);
  return true;
}

}  // namespace brevanor
