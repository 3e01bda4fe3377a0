#include "ui/displays/SaisieRapideContraintes.h"

#include <QFontMetrics>
#include <QPointer>
#include <QShowEvent>
#include <algorithm>
#include <memory>

#include "core/objects/Traduction.h"
#include "netbase/NetBaseZoK.h"
#include "ui/coursedialogs/FicheContraintesMatieres.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/SaisiesStd.h"

namespace brevanor {

namespace {

QString srcfTexte(const std::string& t) { return QString::fromStdString(t); }
QString srcfCle(const char* cle) { return QString::fromStdString(TexteTraduit(cle)); }

constexpr int srcfLargeur = 300, srcfHauteur = 170, srcfBoutons = 31;

}  // namespace

TFicheSaisieRapideContrainteClasse::TFicheSaisieRapideContrainteClasse(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TFicheSaisieRapideContrainteClasse* TFicheSaisieRapideContrainteClasse::Creer() {
  EnregistrerConstructeurFenetreArrondie(Classe, [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheSaisieRapideContrainteClasse*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheSaisieRapideContrainteClasse>();
}

void TFicheSaisieRapideContrainteClasse::FormCreate() {
  setObjectName("FicheSaisieRapideContrainteClasse");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(srcfCle("FicSaisieRapideContrainteClasseSaisieRapide"));
  SetClientWidth(srcfLargeur);
  SetClientHeight(srcfHauteur);
  const QMargins m = contentsMargins();
  PanelSaisie = new TZoKPanel(this);
  PanelSaisie->setObjectName("PanelSaisie");
  PanelSaisie->SetBevelOuter(bvNone);
  PanelSaisie->setGeometry(m.left(), m.top(), srcfLargeur, srcfHauteur - srcfBoutons);
  const auto libelle = [this](const char* nom, const QString& texte, int x, int y, int l) {
    auto* b = new TBVLabel(PanelSaisie);
    b->setObjectName(nom);
    b->SetCaption(texte);
    b->setGeometry(x, y, l, 18);
    return b;
  };
  LabelTitreIncompatibilite =
      libelle("LabelTitreIncompatibilite", srcfTexte(TitreSaisieRapideContrainteClasse(Saisie.Genre)), 8, 6, 284);
  QFont gras = LabelTitreIncompatibilite->font();
  gras.setBold(true);
  LabelTitreIncompatibilite->setFont(gras);
  LabelAffecter = libelle("LabelAffecter", srcfCle("FicSaisieRapideContrainteClasseAffecter"), 8, 30, 280);
  LabelEnlever = libelle("LabelEnlever", srcfCle("FicSaisieRapideContrainteClasseEnlever"), 8, 80, 280);
  static constexpr const char* cles[4] = {"FicSaisieRapideContrainteClasseTout", "FicSaisieRapideContrainteClasseSelection",
                                          "FicSaisieRapideContrainteClasseTout", "FicSaisieRapideContrainteClasseSelection"};
  for (std::size_t i = 0; i < RB.size(); ++i) {
    auto* b = new TBVSkinRadioButton(PanelSaisie);
    b->setObjectName(QString("RB%1").arg(i + 1));
    b->SetCaption(srcfCle(cles[i]));
    b->setGeometry(24, 48 + static_cast<int>(i / 2) * 50 + static_cast<int>(i % 2) * 18, 260, 18);
    b->OnClick = [this, i](QWidget*) { ProtegerGestionnaire([&] { RB1Click(static_cast<int>(i)); }); };
    RB[i] = b;
  }
  const auto bouton = [this, &m](const char* nom, const char* cle, int resultat, int x) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(srcfCle(cle));
    b->ModalResult = resultat;
    b->setGeometry(x, m.top() + srcfHauteur - srcfBoutons + 3, 80, 25);
    // "Valider" has nothing more to do than close with its result.
    b->OnClick = [this, resultat](QWidget*) {
      ModalResult = resultat;
      close();
    };
    return b;
  };
  BtnAnnuler = bouton("BtnAnnuler", "FicSaisieRapideContrainteClasseBtnAnnuler", 2, m.left() + srcfLargeur - 86);
  BtnAnnuler->Cancel = true;
  BtnValider = bouton("BtnValider", "FicSaisieRapideContrainteClasseBtnValiser", 1, m.left() + srcfLargeur - 172);
}

void TFicheSaisieRapideContrainteClasse::FormShow() {
  // The kind is set after creation.
  LabelTitreIncompatibilite->SetCaption(srcfTexte(TitreSaisieRapideContrainteClasse(Saisie.Genre)));
  Saisie.Montrer();
  Refleter();
  BtnValider->setFocus();
}

void TFicheSaisieRapideContrainteClasse::RB1Click(int bouton) {
  Saisie.Cliquer(bouton);
  Refleter();
}

void TFicheSaisieRapideContrainteClasse::Refleter() {
  for (std::size_t i = 0; i < RB.size(); ++i) {
    RB[i]->setEnabled(Saisie.Actifs[i]);
    if (Saisie.Coches[i] && !RB[i]->Checked()) RB[i]->SetChecked(true);
  }
}

void TFicheSaisieRapideContrainteClasse::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  ProtegerGestionnaire([this] { FormShow(); });
}

bool OuvrirSaisieRapideContrainteClasse(std::uint8_t genre, bool& affecter, bool& selection) {
  std::unique_ptr<TFicheSaisieRapideContrainteClasse> f(TFicheSaisieRapideContrainteClasse::Creer());
  f->Saisie.Genre = genre;
  f->Saisie.SelectionDisponible = selection;
  f->Saisie.Affecter = affecter;
  const bool ok = f->Executer() == 1;
  affecter = f->Saisie.Affecter;
  selection = f->Saisie.Selection;
  return ok;
}

int PasParJourBase(TNetBase* base) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  return zok != nullptr ? zok->Infos().PasParJour : 20;
}

int ChoisirMaximumHoraire(TNetBase* base, std::uint8_t optionTextes, std::uint8_t genre, bool& selection, int courant) {
  const TChoixMaximumHoraire c = PreparerChoixMaximumHoraire(optionTextes, genre, selection, PasParJourBase(base));
  // The frame of the course dialogs' hour entry, with the texts of the option.
  auto* cadre = new TCadreDureeClasses(c.SelectionActive);
  QPointer<TCadreDureeClasses> garde(cadre);
  if (!c.TexteSelection.empty()) cadre->RadioSelection->SetCaption(srcfTexte(c.TexteSelection));
  if (!c.TexteTout.empty()) cadre->RadioToutes->SetCaption(srcfTexte(c.TexteTout));
  // As wide as the wider radio button and the margins.
  const QFontMetrics mesure(cadre->RadioSelection->font());
  int largeur = 0;
  for (TBVSkinRadioButton* b : {cadre->RadioSelection, cadre->RadioToutes})
    largeur = std::max(largeur, mesure.horizontalAdvance(b->Caption()) + TBVCustomRadioButton::DiametreCercle + 12);
  const int gauche = cadre->RadioSelection->x();
  for (TBVSkinRadioButton* b : {cadre->RadioSelection, cadre->RadioToutes}) b->resize(largeur, b->height());
  cadre->resize(std::max(cadre->width(), gauche + largeur + cadre->LabelAffecter->x()), cadre->height());
  const int valeur = TSaisie().Choisir(srcfTexte(c.Titre), c.Premier, c.Dernier, courant, -1, TRect{},
                                       srcfCle("WinConstAucun"), cadre, true);
  if (garde) {
    selection = garde->RadioSelection->Checked();
    delete garde.data();
  }
  return valeur;
}

bool ChoisirMaximumHoraireColonne(TNetBase* base, std::uint8_t genre, int& valeur, bool& selection) {
  valeur = ChoisirMaximumHoraire(base, TextesContraintesClasse, genre, selection, -1);
  return valeur >= 0;
}

}  // namespace brevanor
