/*
 * Lets the user pick an academy and the dates to compute, on a model that the caller owns. A
 * user's action goes to the model first, then Afficher sets all the controls again from it, so the
 * screen shows the model's answer and not the raw click. The Affichage flag stops that refresh
 * from being taken for a new action. Validation runs in the model, and the opening function
 * returns the model's result rather than the dialog's.
 */
#include "ui/parameters/FicheChoixDatesAcademie.h"

#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "kernel/Traduire.h"
#include "model/reference/year/Academies.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr int fcaLargeur = 330, fcaMarge = 8, fcaHauteurMemo = 66, fcaHauteurAcademie = 52, fcaHauteurDates = 92;
constexpr int fcaLargeurBouton = 75, fcaHauteurBouton = 25, fcaHauteurCase = 17;

QString fcaCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
// A group box's caption: the key between two blanks.
QString fcaTitre(const char* cle) { return " " + fcaCle(cle) + " "; }

}  // namespace

// The model is held by reference and must outlive the dialog.
TFicheChoixDatesAcademie::TFicheChoixDatesAcademie(TModeleChoixDatesAcademie& modele, QWidget* owner)
    : TBVSkinFormArrondie(owner), Modele(modele) {}

TFicheChoixDatesAcademie* TFicheChoixDatesAcademie::Creer(TModeleChoixDatesAcademie& modele) {
  EnregistrerConstructeurFenetreArrondie("TFicheChoixDatesAcademie", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheChoixDatesAcademie*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheChoixDatesAcademie>(modele);
}

void TFicheChoixDatesAcademie::FormCreate() {
  setObjectName("FicheChoixDatesAcademie");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(fcaCle("FicChoixDatesAcademieTitre"));
  // 8 + 66 + 8 + 52 + 8 + 92 + 8 + 25 + 8 = 275; the y cursor below goes through the same sum, so
  // a new block must be added in both places.
  const int hauteur = fcaMarge + fcaHauteurMemo + fcaMarge + fcaHauteurAcademie + fcaMarge + fcaHauteurDates +
                      fcaMarge + fcaHauteurBouton + fcaMarge;
  SetClientWidth(fcaLargeur);
  SetClientHeight(hauteur);
  const QMargins m = contentsMargins();
  const int largeur = fcaLargeur - 2 * fcaMarge;
  int y = m.top() + fcaMarge;

  MemoCommentaire = new TBVSkinMemo(this);
  MemoCommentaire->setObjectName("MemoCommentaire");
  MemoCommentaire->setReadOnly(true);
  MemoCommentaire->setPlainText(fcaCle("FicChoixDatesAcademieCommentaire"));
  MemoCommentaire->setGeometry(m.left() + fcaMarge, y, largeur, fcaHauteurMemo);
  y += fcaHauteurMemo + fcaMarge;

  GroupBoxAcademie = new TBVSkinGroupBox(this);
  GroupBoxAcademie->setObjectName("GroupBoxAcademie");
  GroupBoxAcademie->SetCaption(fcaTitre("FicChoixDatesAcademieChoixAcademie"));
  GroupBoxAcademie->setGeometry(m.left() + fcaMarge, y, largeur, fcaHauteurAcademie);
  ComboBoxAcademie = new TBVbsSkinComboBox(GroupBoxAcademie);
  ComboBoxAcademie->setObjectName("ComboBoxAcademie");
  ComboBoxAcademie->setMaxVisibleItems(16);
  // Relative to the group box, so without the window's margins: 314 - 24 = 290 wide.
  ComboBoxAcademie->setGeometry(12, 24, largeur - 24, 17);
  y += fcaHauteurAcademie + fcaMarge;

  GroupBoxDates = new TBVSkinGroupBox(this);
  GroupBoxDates->setObjectName("GroupBoxDates");
  GroupBoxDates->SetCaption(fcaTitre("FicChoixDatesAcademieDatesAAffecter"));
  GroupBoxDates->setGeometry(m.left() + fcaMarge, y, largeur, fcaHauteurDates);
  const auto boite = [this, largeur](const char* objet, const char* cle, int rang) {
    auto* c = new TBVSkinCheckBox(GroupBoxDates);
    c->setObjectName(objet);
    c->SetAutoSize(false);
    c->SetCaption(fcaCle(cle));
    // One box every 18 pixels: rank 2 sits at 22 + 2 * 18 = 58.
    c->setGeometry(12, 22 + rang * (fcaHauteurCase + 1), largeur - 24, fcaHauteurCase);
    return c;
  };
  CheckBoxDebutAnnee = boite("CheckBoxDebutAnnee", "FicChoixDatesAcademieDebutAnnee", 0);
  CheckBoxFinAnnee = boite("CheckBoxFinAnnee", "FicChoixDatesAcademieFinAnnee", 1);
  CheckBoxFeriesNationaux = boite("CheckBoxFeriesNationaux", "FicChoixDatesAcademieFeriesNationaux", 2);
  CheckBoxVacancesZone = boite("CheckBoxVacancesZone", "FicChoixDatesAcademieVacancesZone", 3);
  y += fcaHauteurDates + fcaMarge;

  // y is copied here, so this must stay after the last step of the cursor: 242 below the top
  // margin, which leaves 8 under the buttons.
  const auto bouton = [this, y](const char* objet, const char* cle, int x) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(objet);
    b->UseSkinSize = false;
    b->SetCaption(fcaCle(cle));
    b->setGeometry(x, y, fcaLargeurBouton, fcaHauteurBouton);
    return b;
  };
  const int droite = m.left() + fcaLargeur - fcaMarge;
  BtnAnnuler = bouton("BtnAnnuler", "FicChoixDatesAcademieAnnuler", droite - fcaLargeurBouton);
  BtnAnnuler->Cancel = true;
  // Cancelling only closes: the model's Valider is not called.
  BtnAnnuler->OnClick = [this](QWidget*) {
    ModalResult = 2;
    hide();
  };
  BtnValider = bouton("BtnValider", "FicChoixDatesAcademieValider", droite - 2 * fcaLargeurBouton - fcaMarge);
  BtnValider->SetDefault(true);
  BtnValider->OnClick = [this](QWidget*) {
    // If Valider throws, the two lines after it are skipped and the dialog stays open; its
    // returned value does not matter for closing.
    ProtegerGestionnaire([this] {
      (void)Modele.Valider();
      ModalResult = 1;
      hide();
    });
  };

  // The items keep the order of Academies(), because an item's index is used as the academy's
  // number less one; sorting the list would select the wrong academy.
  for (const TypeAcademie& a : Academies()) ComboBoxAcademie->addItem(QString::fromUtf8(a.Nom));
  QObject::connect(ComboBoxAcademie, &QComboBox::activated, ComboBoxAcademie, [this](int indice) {
    if (Affichage) return;
    ProtegerGestionnaire([&] {
      // Numbers start at 1 and 0 stands for no academy: index 0 gives 1, index -1 gives 0.
      Modele.ChoisirAcademie(indice >= 0 ? static_cast<std::uint32_t>(indice) + 1 : 0);
      Afficher();
    });
  });
  // The box and its kind are copied into the handler, which runs long after this lambda has
  // returned.
  const auto cocher = [this](TBVSkinCheckBox* c, CaseDatesAcademie genre) {
    c->OnClick = [this, c, genre](QWidget*) {
      if (Affichage) return;
      ProtegerGestionnaire([&] {
        Modele.Cocher(genre, c->Checked());
        Afficher();
      });
    };
  };
  cocher(CheckBoxDebutAnnee, CaseDatesAcademie::DebutAnnee);
  cocher(CheckBoxFinAnnee, CaseDatesAcademie::FinAnnee);
  cocher(CheckBoxVacancesZone, CaseDatesAcademie::VacancesZone);
  // The national holidays have their own model method, so this box cannot go through the shared
  // handler above.
  CheckBoxFeriesNationaux->OnClick = [this](QWidget*) {
    if (Affichage) return;
    ProtegerGestionnaire([&] {
      Modele.CocherFeriesNationaux(CheckBoxFeriesNationaux->Checked());
      Afficher();
    });
  };
  // Must come last: it writes to the list, the boxes and the validate button, which all have to
  // exist.
  Afficher();
}

// Each showing lets the model prepare its state again before the controls copy it, so the display
// made in FormCreate is not the final one.
void TFicheChoixDatesAcademie::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  ProtegerGestionnaire([this] {
    Modele.Afficher();
    Afficher();
  });
}

void TFicheChoixDatesAcademie::Afficher() {
  // Raised while the controls are written, so that a handler set off by SetCoche returns at once
  // instead of sending the value back to the model.
  Affichage = true;
  // The cast comes before the subtraction: academy 0 gives -1, which clears the selection, where
  // an unsigned 0 - 1 would wrap.
  ComboBoxAcademie->setCurrentIndex(static_cast<int>(Modele.Academie) - 1);
  CheckBoxDebutAnnee->SetCoche(Modele.DebutAnnee);
  CheckBoxFinAnnee->SetCoche(Modele.FinAnnee);
  CheckBoxFeriesNationaux->SetCoche(Modele.FeriesNationaux);
  CheckBoxVacancesZone->SetCoche(Modele.VacancesZone);
  BtnValider->setEnabled(Modele.ValiderActif);
  Affichage = false;
}

bool ChoisirDatesAcademie(TContexteApplication& contexte, TSourceVacancesScolaires source) {
  // Declared before the dialog, so destroyed after it, as the dialog refers to it.
  TModeleChoixDatesAcademie modele(contexte, std::move(source));
  std::unique_ptr<TFicheChoixDatesAcademie> f(TFicheChoixDatesAcademie::Creer(modele));
  // Without a primary screen the dialog is not moved.
  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    f->move(ecran->availableGeometry().center() - QPoint(f->width() / 2, f->height() / 2));
  (void)f->Executer();
  // The dialog's own answer is ignored: the model knows whether the year's limits changed.
  return modele.Resultat;
}

}  // namespace brevanor
