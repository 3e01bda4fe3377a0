/*
 * Lets the user set how councils are composed, by period or by session, and which periods or
 * classes are kept. The frame edits a model it does not own: its handlers write to the model, and
 * Montrer redraws the controls from it under the EnMontre flag, which keeps that redraw from being
 * taken for user input. Configurer must run before the frame is used, because the constructor only
 * places the controls. The two check-box choosers and the dialog at the end return true only when
 * the user validates.
 */
#include "meetings/ui/councils/FicheCompositionConseil.h"
#include "meetings/ui/councils/CasesACocher.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "kernel/Traduire.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Classes.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr int fccLargeur = 360, fccBande = 145;

QString fccTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The lowest byte is red, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255.
QColor fccCouleur(std::uint32_t c) { return QColor(c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF); }

// Null when there is no kit context or no application yet; both are tested before the main skin is
// asked for.
TBVbsSkinData* fccSkin() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? EtatAffichages().Application->SkinPrincipale()
                                                                              : nullptr;
}

// The strip of the kept periods: each its colour when checked, white otherwise.
class TBandePeriodes : public QWidget {
 public:
  explicit TBandePeriodes(QWidget* parent) : QWidget(parent) {}
  const TModeleCompositionConseil* Modele = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    // The model stays null until Configurer sets it, and an empty list would make the divisions by
    // n below fail.
    if (Modele == nullptr || Modele->PeriodesGardees().empty()) return;
    QPainter p(this);
    const auto& g = Modele->PeriodesGardees();
    const int n = static_cast<int>(g.size());
    for (int i = 0; i < n; ++i) {
      // Multiplying before dividing makes each band start where the previous one ends and spreads
      // the rounding: 145 pixels for 3 periods give 0-48, 48-96 and 96-145, with no gap at the
      // right edge.
      const int x0 = width() * i / n, x1 = width() * (i + 1) / n;
      p.fillRect(QRect(x0, 0, x1 - x0, height()), g[i].Coche ? fccCouleur(g[i].Couleur) : QColor(Qt::white));
    }
    p.setPen(Qt::gray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

TFicheCompositionConseil::TFicheCompositionConseil(QWidget* parent)
    : TBVSkinFrame(parent),
      RdBtnPeriode(new TBVSkinRadioButton(this)),
      RdBtnSession(new TBVSkinRadioButton(this)),
      CBPresenceSession(new TBVbsSkinComboBox(this)),
      CBConserverCritere(new TBVSkinCheckBox(this)),
      PaintBoxPeriode(new TBandePeriodes(this)) {
  auto* presence = new QLabel(QStringLiteral(" ") + fccTexte("FicCompositionConseilPresenceProf"), this);
  presence->setGeometry(6, 6, fccLargeur - 12, 18);
  QFont gras = presence->font();
  gras.setBold(true);
  presence->setFont(gras);
  RdBtnPeriode->setGeometry(12, 32, fccLargeur - 24, 20);
  PaintBoxPeriode->setGeometry(fccLargeur - fccBande - 12, 32, fccBande, 20);
  RdBtnSession->SetCaption(fccTexte("FicCompositionConseilSelonSession"));
  RdBtnSession->setGeometry(12, 60, 150, 20);
  CBPresenceSession->setGeometry(166, 59, fccLargeur - 178, 22);
  CBPresenceSession->setMaxVisibleItems(8);
  CBConserverCritere->SetCaption(fccTexte("FicCompositionConseilCritereObligatoire"));
  CBConserverCritere->setGeometry(30, 88, fccLargeur - 42, 20);
  HauteurCadre = 116;
  resize(fccLargeur, HauteurCadre);
}

// The model is kept as a plain pointer by the frame and its strip, so it must outlive their use.
// The session list is filled before its signal is connected: adding the first item to an empty
// combo box selects index 0, which would otherwise overwrite the model's SessionChoisie.
void TFicheCompositionConseil::Configurer(TModeleCompositionConseil* modele) {
  Modele = modele;
  static_cast<TBandePeriodes*>(PaintBoxPeriode)->Modele = modele;
  // A chooser set beforehand by the caller is kept; the check-box dialog is only the default.
  if (!ChoisirPeriodes) ChoisirPeriodes = [](TModeleCompositionConseil& m) { return ChoisirPeriodesComposition(m); };
  CBPresenceSession->clear();
  for (const std::uint32_t s : modele->SessionsProposees())
    CBPresenceSession->addItem(QString::fromStdString(TSessionConseil::GetLibelle(modele->GetBase(), s)));
  RdBtnPeriode->OnClick = [this](QWidget*) {
    if (EnMontre || !RdBtnPeriode->Checked()) return;
    Modele->ChoisirParPeriode(true);
    // With a calendar, choosing this option opens the period selector at once. Its answer goes to
    // the model even when it is false, so that a cancelled selection is ended too.
    if (Modele->Calendrier() != 0) Modele->TerminerSelecteur(ChoisirPeriodes(*Modele));
    Montrer();
  };
  RdBtnSession->OnClick = [this](QWidget*) {
    if (EnMontre || !RdBtnSession->Checked()) return;
    Modele->ChoisirParPeriode(false);
    Montrer();
  };
  QObject::connect(CBPresenceSession, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
    // Qt gives index -1 when nothing is selected; cast to size_t it would become a huge session
    // index.
    if (!EnMontre && i >= 0) Modele->SessionChoisie = static_cast<std::size_t>(i);
  });
  CBConserverCritere->OnClick = [this](QWidget*) {
    if (!EnMontre) Modele->ConserverCritere = CBConserverCritere->Checked();
  };
  Montrer();
}

void TFicheCompositionConseil::Montrer() {
  const TModeleCompositionConseil& m = *Modele;
  // Setting the index below emits currentIndexChanged, whose handler writes to the model; the flag
  // makes the handlers ignore changes made here.
  EnMontre = true;
  RdBtnPeriode->SetCaption(fccTexte(m.CleOptionPeriode()));
  const bool calendrier = m.Calendrier() != 0;
  // The caption gives way to the strip when there is a calendar: 360 - 145 - 30 = 185 pixels from
  // x = 12 ends at 197, just before the strip at 203. Without one it takes 336 pixels.
  RdBtnPeriode->setGeometry(12, 32, calendrier ? fccLargeur - fccBande - 30 : fccLargeur - 24, 20);
  PaintBoxPeriode->setVisible(calendrier);
  RdBtnPeriode->SetCoche(m.ParPeriode());
  RdBtnSession->SetCoche(!m.ParPeriode());
  CBPresenceSession->setEnabled(!m.ParPeriode());
  CBConserverCritere->setEnabled(!m.ParPeriode());
  CBConserverCritere->SetCoche(m.ConserverCritere);
  // With no session proposed there is no item to select, so the model's index is not applied.
  if (CBPresenceSession->count() > 0) CBPresenceSession->setCurrentIndex(static_cast<int>(m.SessionChoisie));
  PaintBoxPeriode->update();
  EnMontre = false;
}

// Each click changes the model directly while the box is open, and the box reads the checks back
// from it. The result therefore has to be handed to TerminerSelecteur, as the frame's period
// button does.
bool ChoisirPeriodesComposition(TModeleCompositionConseil& modele) {
  TReglesCasesACocher r;
  for (const TPeriodeComposition& p : modele.Selecteur()) r.Libelles.push_back(p.Libelle);
  r.PremiereEnGris = true;
  r.Cliquer = [&modele](std::size_t i) { modele.CliquerLigne(i); };
  r.Coche = [&modele](std::size_t i) { return modele.Selecteur()[i].Coche; };
  r.Validable = [&modele] { return modele.SelecteurValidable(); };
  return ChoisirParCases("FicCompositionConseilPeriodes", std::move(r));
}

// Returns false and leaves classes untouched when no class is offered, in which case no box opens,
// or when the box is not validated. Otherwise classes is replaced by the checked ones in the order
// offered: offers 4, 7, 9 with the first and last checked give 4, 9. At least one check is needed
// to validate.
bool ChoisirClassesNouveauxConseils(TNetBase* base, std::uint32_t session, std::vector<std::uint32_t>& classes) {
  const std::vector<std::uint32_t> offertes = ClassesSansConseilDansSession(base, session);
  std::vector<bool> choix(offertes.size(), false);
  TReglesCasesACocher r;
  for (const std::uint32_t c : offertes) r.Libelles.push_back(TAccesClasses::GetNom(base, c));
  r.Cliquer = [&choix](std::size_t i) { choix[i] = !choix[i]; };
  // Indexing a vector<bool> yields a proxy object, so the cast makes the lambda return a plain
  // bool.
  r.Coche = [&choix](std::size_t i) { return static_cast<bool>(choix[i]); };
  r.Validable = [&choix] { return std::find(choix.begin(), choix.end(), true) != choix.end(); };
  if (offertes.empty() || !ChoisirParCases("FicCompositionConseilClasses", std::move(r))) return false;
  classes.clear();
  for (std::size_t i = 0; i < offertes.size(); ++i)
    if (choix[i]) classes.push_back(offertes[i]);
  return true;
}

// The dialog is built inside the callback, around the model that ChoisirCompositionConseils
// supplies, and the callback's result tells it whether the user pressed OK.
bool ChoisirCompositionConseilsAvecFiche(TNetBase* base, TParamCreationConseil& parametres) {
  return ChoisirCompositionConseils(base, parametres, [](TModeleCompositionConseil& m) {
    std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
        nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK), fccTexte("FicCompositionConseilTitre"),
        &ClasseCadre<TFicheCompositionConseil>, nullptr, fccSkin()));
    // The dialog creates the frame itself from the class passed above, so it is fetched back here;
    // without a frame of this type the choice counts as cancelled.
    auto* fiche = dynamic_cast<TFicheCompositionConseil*>(d->Cadre());
    if (fiche == nullptr) return false;
    const int hauteur = fiche->HauteurCadre;
    // This must come before Executer, since it is what gives the frame its model, its session list
    // and its handlers.
    fiche->Configurer(&m);
    d->SetClientWidth(fccLargeur);
    d->SetClientHeight(hauteur);
    if (TBVbsSkinButton* b = d->Bouton(BVBOK)) b->SetCaption(fccTexte("FicCompositionConseilValider"));
    if (TBVbsSkinButton* b = d->Bouton(BVBCancel)) b->SetCaption(fccTexte("FicCompositionConseilAnnuler"));
    return ResultatDuBouton(d.get(), d->Executer()) == mrOk;
  });
}

}  // namespace brevanor
