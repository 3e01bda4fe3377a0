#include "meetings/ui/councils/FicheSession.h"

#include <QLabel>

#include "kernel/Traduire.h"
#include "model/establishment/HorairesSession.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor {

namespace {

constexpr int fsLargeur = 600, fsHauteurLigne = 24, fsEcartHoraire = 26, fsLargeurColonne = 130;
constexpr std::uint32_t fsResolutions[] = {1, 2, 4, 6};

QString fsTexte(const std::string& t) { return QString::fromStdString(t); }

QLabel* fsLibelle(QWidget* parent, const std::string& texte, int x, int y, int largeur) {
  auto* l = new QLabel(fsTexte(texte), parent);
  l->setGeometry(x, y + 2, largeur, 16);
  return l;
}

void fsRemplir(TBVbsSkinComboBox* combo, const std::vector<std::string>& items, std::size_t choisi) {
  combo->blockSignals(true);
  combo->clear();
  for (const std::string& i : items) combo->addItem(fsTexte(i));
  combo->setCurrentIndex(choisi < items.size() ? static_cast<int>(choisi) : -1);
  combo->blockSignals(false);
}

TBVbsSkinData* fsSkin() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? EtatAffichages().Application->SkinPrincipale()
                                                                              : nullptr;
}

}  // namespace

TFicheSession::TFicheSession(QWidget* parent)
    : TBVSkinFrame(parent),
      EditLibelleSessionConseil(new TBVbsSkinEdit(this)),
      DateEditDebut(new TBVbsSkinDateEdit(this)),
      DateEditFin(new TBVbsSkinDateEdit(this)),
      ComboDebutSession(new TBVbsSkinComboBox(this)),
      ComboDureeSession(new TBVbsSkinComboBox(this)),
      ComboDureeConseil(new TBVbsSkinComboBox(this)),
      Btn1Place(new TBVSkinRadioButton(this)),
      Btn2Places(new TBVSkinRadioButton(this)),
      Btn4Places(new TBVSkinRadioButton(this)),
      Btn6Places(new TBVSkinRadioButton(this)),
      PanelNbMaxConseils(new TBVbsSkinEdit(this)),
      CheckRepercuter(new TBVSkinCheckBox(this)),
      LabelSuiteNbSequences(new QLabel(this)),
      ScrollBoxHoraires(new QWidget(this)) {
  resize(fsLargeur, 300);
}

void TFicheSession::Configurer(TModeleDialogueSession* modele) {
  Modele = modele;
  TModeleDialogueSession& m = *modele;
  const int gauche = 10, champ = 220, etiquette = 205;
  int y = 8;
  fsLibelle(this, TraduireOuCle("FicSessiNom") + " :", gauche, y, etiquette);
  EditLibelleSessionConseil->setGeometry(champ, y, 180, 20);
  EditLibelleSessionConseil->setMaxLength(static_cast<int>(LongueurNomSession));
  y += fsHauteurLigne;
  fsLibelle(this, TraduireOuCle("FicSessiDateDebut") + " :", gauche, y, etiquette);
  DateEditDebut->setGeometry(champ, y, 100, 20);
  fsLibelle(this, TraduireOuCle("FicSessiDateFin") + " :", champ + 120, y, 90);
  DateEditFin->setGeometry(champ + 210, y, 100, 20);
  y += fsHauteurLigne;
  fsLibelle(this, TraduireOuCle("FicSessiHoraireDebut") + " :", gauche, y, etiquette);
  ComboDebutSession->setGeometry(champ, y, 90, 20);
  y += fsHauteurLigne;
  fsLibelle(this, TraduireOuCle("FicSessiNbSequences") + " " + m.TexteHeures() + " :", gauche, y, etiquette);
  ComboDureeSession->setGeometry(champ, y, 60, 20);
  LabelSuiteNbSequences->setGeometry(champ + 70, y + 2, 200, 16);
  y += fsHauteurLigne;
  fsLibelle(this, TraduireOuCle("FicSessiPasHoraireSession") + " :", gauche, y, etiquette);
  int x = champ;
  for (TBVSkinRadioButton* b : {Btn1Place, Btn2Places, Btn4Places, Btn6Places}) {
    b->setGeometry(x, y, b == Btn1Place ? 110 : 80, 20);
    x += b == Btn1Place ? 115 : 85;
  }
  y += fsHauteurLigne;
  fsLibelle(this, TraduireOuCle("FicSessiDureeParDefaut") + " :", gauche, y, etiquette);
  ComboDureeConseil->setGeometry(champ, y, 70, 20);
  y += fsHauteurLigne;
  fsLibelle(this, TraduireOuCle("FicSessiNbMaxConseils") + " :", gauche, y, etiquette);
  PanelNbMaxConseils->setGeometry(champ, y, 40, 20);
  PanelNbMaxConseils->setMaxLength(3);
  PanelNbMaxConseils->setToolTip({});
  y += fsHauteurLigne + 4;
  CheckRepercuter->SetCaption(fsTexte(TraduireOuCle("FicSessiSansRepercussion")));
  CheckRepercuter->setGeometry(gauche, y, 300, 20);
  y += fsHauteurLigne;
  fsLibelle(this, TraduireOuCle("FicSessiSaisieHoraires"), gauche, y, 400);
  y += fsHauteurLigne - 4;
  ScrollBoxHoraires->move(gauche, y);

  EditLibelleSessionConseil->setText(fsTexte(m.Nom()));
  QObject::connect(EditLibelleSessionConseil, &QLineEdit::textEdited, this, [this](const QString& t) {
    Modele->DefinirNom(t.toStdString());
  });
  DateEditDebut->OnChange = [this](QWidget*) {
    if (EnRafraichissement) return;
    Modele->DefinirDebut(DateEditDebut->Date());
    Rafraichir();
  };
  DateEditFin->OnChange = [this](QWidget*) {
    if (EnRafraichissement) return;
    Modele->DefinirFin(DateEditFin->Date());
    Rafraichir();
  };
  QObject::connect(ComboDebutSession, QOverload<int>::of(&QComboBox::activated), this, [this](int k) {
    if (k >= 0) Modele->ChoisirDebut(static_cast<std::size_t>(k));
    Rafraichir();
  });
  QObject::connect(ComboDureeSession, QOverload<int>::of(&QComboBox::activated), this, [this](int k) {
    if (k >= 0) Modele->ChoisirDuree(static_cast<std::size_t>(k));
    Rafraichir();
  });
  QObject::connect(ComboDureeConseil, QOverload<int>::of(&QComboBox::activated), this, [this](int k) {
    if (k >= 0) Modele->ChoisirDureeConseil(static_cast<std::size_t>(k));
  });
  QObject::connect(PanelNbMaxConseils, &QLineEdit::editingFinished, this, [this] {
    Modele->DefinirMaximum(PanelNbMaxConseils->text().toStdString());
    Rafraichir();
  });
  const TBVSkinRadioButton* boutons[] = {Btn1Place, Btn2Places, Btn4Places, Btn6Places};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::uint32_t s = fsResolutions[i];
    const_cast<TBVSkinRadioButton*>(boutons[i])->OnClick = [this, s](QWidget*) {
      if (EnRafraichissement) return;
      Modele->ChoisirResolution(s);
      Rafraichir();
    };
  }
  Rafraichir();
}

void TFicheSession::Rafraichir() {
  TModeleDialogueSession& m = *Modele;
  EnRafraichissement = true;
  DateEditDebut->SetDateSansEvenement(m.Article.DateDebut);
  DateEditFin->SetDateSansEvenement(m.Article.DateFin);
  fsRemplir(ComboDebutSession, m.ItemsDebut(), m.ItemDebut());
  fsRemplir(ComboDureeSession, m.ItemsDuree(), m.ItemDuree());
  fsRemplir(ComboDureeConseil, m.ItemsDureeConseil(), m.Article.DureeParDefaut - 1);
  LabelSuiteNbSequences->setText(
      fsTexte(TraduireOuCle("FicSessiSuiteNbSequences") + " " + m.TexteHeures(m.N() / m.S())));
  TBVSkinRadioButton* boutons[] = {Btn1Place, Btn2Places, Btn4Places, Btn6Places};
  for (std::size_t i = 0; i < 4; ++i) {
    boutons[i]->SetCaption(fsTexte(m.LegendeResolution(fsResolutions[i])));
    boutons[i]->setEnabled(m.ResolutionActive(fsResolutions[i]) || m.S() == fsResolutions[i]);
    boutons[i]->SetCoche(m.S() == fsResolutions[i]);
  }
  PanelNbMaxConseils->setText(fsTexte(m.TexteMaximum()));
  RafraichirHoraires();
  EnRafraichissement = false;
}

void TFicheSession::RafraichirHoraires() {
  TModeleDialogueSession& m = *Modele;
  const std::uint32_t n = m.N();
  while (Editeurs.size() > n) {
    delete Editeurs.back().first;
    delete Editeurs.back().second;
    Editeurs.pop_back();
  }
  // Two columns of slots when they are many: start and end side by side, one slot a row.
  const int parColonne = 12;
  while (Editeurs.size() < n) {
    const std::uint32_t k = static_cast<std::uint32_t>(Editeurs.size());
    auto* debut = new TBVbsSkinEdit(ScrollBoxHoraires);
    auto* fin = new TBVbsSkinEdit(ScrollBoxHoraires);
    for (const std::pair<TBVbsSkinEdit*, std::uint8_t> editeur :
         {std::pair<TBVbsSkinEdit*, std::uint8_t>{debut, HoraireDebutPlage}, {fin, HoraireFinPlage}}) {
      TBVbsSkinEdit* e = editeur.first;
      const std::uint8_t bord = editeur.second;
      e->setMaxLength(5);
      QObject::connect(e, &QLineEdit::editingFinished, this, [this, e, k, bord] {
        if (EnRafraichissement || Modele->TexteHoraire(k, bord) == e->text().toStdString()) return;
        Modele->SaisirHoraire(k, bord, e->text().toStdString(), CheckRepercuter->Checked());
        EnRafraichissement = true;
        RafraichirHoraires();
        EnRafraichissement = false;
      });
    }
    Editeurs.emplace_back(debut, fin);
  }
  for (std::uint32_t k = 0; k < n; ++k) {
    const int x = static_cast<int>(k / parColonne) * fsLargeurColonne, y = static_cast<int>(k % parColonne) * fsEcartHoraire;
    Editeurs[k].first->setGeometry(x, y, 50, 20);
    Editeurs[k].second->setGeometry(x + 56, y, 50, 20);
    Editeurs[k].first->setText(fsTexte(m.TexteHoraire(k, HoraireDebutPlage)));
    Editeurs[k].second->setText(fsTexte(m.TexteHoraire(k, HoraireFinPlage)));
    Editeurs[k].first->show();
    Editeurs[k].second->show();
  }
  const int colonnes = static_cast<int>((n + parColonne - 1) / parColonne);
  const int lignes = static_cast<int>(std::min<std::uint32_t>(n, parColonne));
  ScrollBoxHoraires->resize(std::max(colonnes, 1) * fsLargeurColonne, lignes * fsEcartHoraire);
  HauteurVoulue = ScrollBoxHoraires->y() + ScrollBoxHoraires->height() + 8;
  if (TBVCustomBoiteDeDialogue* d = BoiteDeDialogueParente(this)) {
    d->SetClientWidth(fsLargeur);
    d->SetClientHeight(HauteurVoulue);
  } else {
    resize(fsLargeur, HauteurVoulue);
  }
}

bool EditerSessionConseilParDialogue(TNetBase* base, IServicesSessionsConseil& services, std::uint32_t session,
                                     std::uint8_t focus, std::uint32_t* cree) {
  if (cree != nullptr) *cree = 0;
  if (services.Consultation()) return false;
  TModeleDialogueSession modele(base, &services, session, focus);
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
      nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK),
      fsTexte(TraduireOuCle(modele.Creation() ? "FicSessiTitre" : "FicSessiTitreModif")),
      &ClasseCadre<TFicheSession>, nullptr, fsSkin()));
  auto* fiche = dynamic_cast<TFicheSession*>(d->Cadre());
  if (fiche == nullptr) return false;
  fiche->Configurer(&modele);
  d->SetClientWidth(fsLargeur);
  d->SetClientHeight(fiche->HauteurVoulue);
  if (TBVbsSkinButton* ok = d->Bouton(BVBOK))
    ok->SetCaption(fsTexte(TraduireOuCle(modele.Creation() ? "FicSessiCreer" : "FicSessiValider")));
  // A refused validation shows the dialog again, as the user left it.
  while (ResultatDuBouton(d.get(), d->Executer()) == mrOk) {
    modele.DefinirNom(fiche->EditLibelleSessionConseil->text().toStdString());
    if (!modele.Valider()) continue;
    if (cree != nullptr) *cree = modele.SessionCreee();
    return true;
  }
  return false;
}

}  // namespace brevanor
