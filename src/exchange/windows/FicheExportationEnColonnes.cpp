#include "exchange/windows/FicheExportationEnColonnes.h"

#include <QFontMetrics>
#include <algorithm>
#include <filesystem>
#include <QPainter>

#include "containers/TypesIndex.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/lists/Transfert.h"
#include "ui/kit/windows/DialoguesFichiers.h"

namespace brevanor {

namespace {

constexpr int fecMarge = 8, fecLargeur = 560, fecLigne = 22, fecHauteurChamps = 190, fecHauteurApercu = 110;
constexpr int fecLargeurBouton = 90;

QString fecCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

TFicheExportationEnColonnes::TFicheExportationEnColonnes(TContexteApplication& contexte, TNetBase* base,
                                                         TServicesExportRessources* services,
                                                         TContexteExportColonnes& souvenir, bool avecEleves,
                                                         QWidget* owner)
    : TBVSkinFormArrondie(owner),
      contexte_(contexte),
      modele_(std::make_unique<TModeleExportationEnColonnes>(base, services, souvenir, avecEleves)) {
  Question = [this](const std::string& q) { return AfficherMessageDonnees(&contexte_, q, GenreMessageInformation, 1 | 2) == 6; };
  Message = [this](const std::string& m) { (void)AfficherMessageDonnees(&contexte_, m); };
  // Text files, dBase files, all files; the dBase filter first shown for the dBase format.
  ChoisirFichier = [this](std::string& fichier) {
    const std::string filtre = TraduireOuCle("FicExportFichiersTexte") + "|" + TraduireOuCle("FicExportFichiersDBase") +
                               "|" + TraduireOuCle("FicExportTousLesFichiers");
    const bool dbase = modele_->Format == TFormatExport::DBase;
    const std::string dossier = std::filesystem::path(fichier).parent_path().string();
    return ChoisirFichierAEnregistrer(fichier, filtre, dbase ? "DBF" : "TXT", dossier, {}, {}, 0, this);
  };
}

TFicheExportationEnColonnes* TFicheExportationEnColonnes::Creer(TContexteApplication& contexte, TNetBase* base,
                                                               TServicesExportRessources* services,
                                                               TContexteExportColonnes& souvenir, bool avecEleves) {
  EnregistrerConstructeurFenetreArrondie("TFicheExportationEnColonnes", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheExportationEnColonnes*>(fenetre)) f->Dessiner();
  });
  return CreerFenetreArrondie<TFicheExportationEnColonnes>(contexte, base, services, souvenir, avecEleves);
}

TFicheExportationEnColonnes::~TFicheExportationEnColonnes() = default;

void TFicheExportationEnColonnes::Dessiner() {
  setObjectName("FicheExportationEnColonnes");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(fecCle("FicExportationTitre"));
  const QMargins m = contentsMargins();
  const int x = m.left() + fecMarge;
  int y = m.top() + fecMarge;
  const auto combo = [this](const char* nom, int gauche, int haut, int largeur) {
    auto* c = new TBVbsSkinComboBox(this);
    c->setObjectName(nom);
    c->setGeometry(gauche, haut, largeur, fecLigne);
    return c;
  };
  const auto bouton = [this](const char* nom, const QString& texte, int gauche, int haut, int largeur) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(texte);
    b->setGeometry(gauche, haut, largeur, fecLigne);
    return b;
  };
  // The formats and the separators are two groups of radio buttons, each on a panel of its own.
  const auto groupe = [this](const char* nom, int gauche, int haut) {
    auto* g = new QWidget(this);
    g->setObjectName(nom);
    g->setGeometry(gauche, haut, fecLargeur, fecLigne);
    return g;
  };
  const auto radio = [](QWidget* parent, const char* nom, const char* cle, int gauche, int largeur) {
    auto* r = new TBVSkinRadioButton(parent);
    r->setObjectName(nom);
    r->SetCaption(fecCle(cle));
    r->setGeometry(gauche, 0, largeur, fecLigne);
    return r;
  };
  const auto edition = [this](const char* nom, int gauche, int haut, int largeur) {
    auto* e = new TBVbsSkinEdit(this);
    e->setObjectName(nom);
    e->setGeometry(gauche, haut, largeur, fecLigne);
    return e;
  };
  ChoixItems = combo("ChoixItems", x, y, fecLargeur / 2 - fecMarge);
  ComboChoixPeriodeExport = combo("ComboChoixPeriodeExport", x + fecLargeur / 2, y, fecLargeur / 2);
  y += fecLigne + fecMarge;
  EditNomFichier = edition("EditNomFichier", x, y, fecLargeur - fecLargeurBouton - fecMarge);
  auto* parcourir =
      bouton("BtnParcourir", fecCle("FicExportParcourir"), x + fecLargeur - fecLargeurBouton, y, fecLargeurBouton);
  parcourir->OnClick = [this](QWidget*) { BtnParcourirClick(); };
  y += fecLigne + fecMarge;
  // The formats, then the separators.
  const int tiers = fecLargeur / 3;
  QWidget* groupeFormats = groupe("GroupeFormats", x, y);
  SelDBase = radio(groupeFormats, "SelDBase", "FicExportFormatDBase", 0, tiers);
  SelFixe = radio(groupeFormats, "SelFixe", "FicExportFormatFixe", tiers, tiers);
  SelTexte = radio(groupeFormats, "SelTexte", "FicExportFormatTexte", 2 * tiers, tiers);
  const std::pair<TBVSkinRadioButton*, TFormatExport> formats[] = {
      {SelDBase, TFormatExport::DBase}, {SelFixe, TFormatExport::Fixe}, {SelTexte, TFormatExport::Texte}};
  for (const auto& format : formats) {
    TBVSkinRadioButton* const r = format.first;
    const TFormatExport f = format.second;
    r->OnClick = [this, r, f](QWidget*) {
      if (remplissage_ || !r->Checked()) return;
      modele_->ChoisirFormat(f);
      ChampsPremiereLigne->setEnabled(f != TFormatExport::DBase);
      EditNomFichier->setText(QString::fromStdString(modele_->ProposerNomFichier(EditNomFichier->text().toStdString())));
      ViderApercu();
    };
  }
  y += fecLigne;
  const int cinquieme = fecLargeur / 6;
  QWidget* groupeSeparateurs = groupe("GroupeSeparateurs", x, y);
  groupeSeparateurs->resize(5 * cinquieme, fecLigne);
  SelTab = radio(groupeSeparateurs, "SelTab", "FicExportTabulation", 0, cinquieme);
  SelEspace = radio(groupeSeparateurs, "SelEspace", "FicExportEspace", cinquieme, cinquieme);
  SelVirgule = radio(groupeSeparateurs, "SelVirgule", "FicExportVirgule", 2 * cinquieme, cinquieme);
  SelPointVirgule = radio(groupeSeparateurs, "SelPointVirgule", "FicExportPointVirgule", 3 * cinquieme, cinquieme);
  SelAutre = radio(groupeSeparateurs, "SelAutre", "FicExportAutre", 4 * cinquieme, cinquieme);
  EditAutre = edition("EditAutre", x + 5 * cinquieme, y, cinquieme);
  const std::pair<TBVSkinRadioButton*, char> separateurs[] = {
      {SelTab, '\t'}, {SelEspace, ' '}, {SelVirgule, ','}, {SelPointVirgule, ';'}, {SelAutre, 0}};
  for (const auto& separateur : separateurs) {
    TBVSkinRadioButton* const r = separateur.first;
    const char tag = separateur.second;
    r->OnClick = [this, r, tag](QWidget*) {
      if (remplissage_ || !r->Checked()) return;
      const std::string autre = modele_->ChoisirSeparateur(tag, EditAutre->text().toStdString());
      if (tag == 0) EditAutre->setText(QString::fromStdString(autre));
      remplissage_ = true;
      SelTexte->SetChecked(true);
      remplissage_ = false;
      ViderApercu();
    };
  }
  QObject::connect(EditAutre, &QLineEdit::textEdited, this, [this](const QString& t) {
    modele_->ChoisirSeparateur(0, t.toStdString());
    remplissage_ = true;
    SelAutre->SetChecked(true);
    SelTexte->SetChecked(true);
    remplissage_ = false;
    ViderApercu();
  });
  y += fecLigne + fecMarge;
  ChampsPremiereLigne = new TBVSkinCheckBox(this);
  ChampsPremiereLigne->setObjectName("ChampsPremiereLigne");
  ChampsPremiereLigne->SetCaption(fecCle("FicExportChampsPremiereLigne"));
  ChampsPremiereLigne->setGeometry(x, y, tiers + 60, fecLigne);
  ChampsPremiereLigne->OnClick = [this](QWidget*) {
    if (remplissage_) return;
    modele_->AvecEntete = ChampsPremiereLigne->Checked();
    ViderApercu();
  };
  CheckBoxNomsComplets = new TBVSkinCheckBox(this);
  CheckBoxNomsComplets->setObjectName("CheckBoxNomsComplets");
  CheckBoxNomsComplets->SetCaption(fecCle("FicExportNomsComplets"));
  CheckBoxNomsComplets->setGeometry(x + tiers + 70, y, tiers - 70, fecLigne);
  CheckBoxNomsComplets->OnClick = [this](QWidget*) {
    if (remplissage_) return;
    modele_->NomsComplets = CheckBoxNomsComplets->Checked();
    ViderApercu();
  };
  EditSepRessource = edition("EditSepRessource", x + 2 * tiers, y, tiers / 2);
  EditSepRessource->setMaxLength(2);
  QObject::connect(EditSepRessource, &QLineEdit::textEdited, this, [this](const QString& t) {
    modele_->SeparateurRessource = t.left(2).toStdString();
    ViderApercu();
  });
  y += fecLigne + fecMarge;
  // The columns: available on the left, chosen on the right.
  Champs = new TBVSkinTransfert(this);
  Champs->setObjectName("Champs");
  Champs->SetBtnAjouterCaption(QStringLiteral(">>"));
  Champs->SetBtnEnleverCaption(QStringLiteral("<<"));
  Champs->SetBtnTousCaption(fecCle("FicExportTous"));
  Champs->SetBtnAucunCaption(fecCle("FicExportAucun"));
  Champs->SetPanelUpDownVisible(true);
  Champs->setGeometry(x, y, fecLargeur, fecHauteurChamps);
  for (const bool choisies : {false, true}) {
    TBVSkinListe* l = choisies ? Champs->ListeDestination() : Champs->ListeOrigine();
    l->SetFixedRows(1);
    l->OnDrawCell = [this, l, choisies](QWidget*, int c, int r, TRect& rect, TListZoKDrawState) {
      QPainter* p = l->Canevas();
      if (p == nullptr || c != 0) return;
      const TypeTableauIndices& e = choisies ? Champs->ElementsDestination() : Champs->ElementsOrigine();
      QString texte;
      if (r == 0) {
        texte = fecCle(choisies ? "FicExportChampsAExporter" : "FicExportChampsDisponibles");
      } else if (static_cast<std::uint32_t>(r) <= e.Nombre() && modele_->Genre() != nullptr) {
        const int i = static_cast<int>(e.Element(static_cast<std::uint32_t>(r))) - 1;
        const std::string cle = modele_->Genre()->Cle(i);
        const std::string libelle = modele_->Genre()->LibelleDeCle(cle);
        texte = QString::fromStdString(libelle.empty() ? modele_->Genre()->EnteteDeCle(cle) : libelle);
      }
      p->save();
      p->setFont(l->font());
      p->drawText(VersQRect(rect).adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
      p->restore();
    };
  }
  // The model holds the order: every change of the control is read back into it, and "Tous"
  // gives the declaration order.
  Champs->OnListeChange = [this](QWidget*) {
    if (remplissage_ || modele_->Genre() == nullptr) return;
    modele_->Choisies.clear();
    const TypeTableauIndices& e = Champs->ElementsDestination();
    for (std::uint32_t i = 1; i <= e.Nombre(); ++i)
      modele_->Choisies.push_back(modele_->Genre()->Cle(static_cast<int>(e.Element(i)) - 1));
    modele_->RemplirListesChamps();
    ActiverBoutons();
    ViderApercu();
  };
  Champs->BoutonTous()->OnClick = [this](QWidget*) {
    modele_->Tous();
    ActualiserListes();
  };
  y += fecHauteurChamps + fecMarge;
  ListeApercu = new TBVSkinListe(this);
  ListeApercu->setObjectName("ListeApercu");
  ListeApercu->SetColCount(1);
  ListeApercu->SetFixedRows(0);
  ListeApercu->setGeometry(x, y, fecLargeur, fecHauteurApercu);
  ListeApercu->OnDrawCell = [this](QWidget*, int, int r, TRect& rect, TListZoKDrawState) {
    QPainter* p = ListeApercu->Canevas();
    if (p == nullptr || r < 0 || r >= static_cast<int>(LignesApercu.size())) return;
    p->save();
    p->setFont(ListeApercu->font());
    p->drawText(VersQRect(rect).adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                QString::fromStdString(LignesApercu[static_cast<std::size_t>(r)]));
    p->restore();
  };
  y += fecHauteurApercu + fecMarge;
  const int droite = x + fecLargeur;
  BtnFermer = bouton("BtnFermer", fecCle("FicExportFermer"), droite - fecLargeurBouton, y, fecLargeurBouton);
  GoExport = bouton("GoExport", fecCle("FicExportationBtnExporter"), droite - 2 * fecLargeurBouton - fecMarge, y,
                    fecLargeurBouton);
  BoutonVoir = bouton("BoutonVoir", fecCle("FicExportVisualiser"), droite - 3 * fecLargeurBouton - 2 * fecMarge, y,
                      fecLargeurBouton);
  BtnFermer->OnClick = [this](QWidget*) { BtnFermerClick(); };
  GoExport->OnClick = [this](QWidget*) { GoExportClick(); };
  BoutonVoir->OnClick = [this](QWidget*) { BoutonVoirClick(); };
  SetClientWidth(fecMarge + fecLargeur + fecMarge);
  SetClientHeight(y - m.top() + fecLigne + fecMarge);
  QObject::connect(ChoixItems, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) {
    if (!remplissage_) ChoixItemsChange();
  });
  QObject::connect(ComboChoixPeriodeExport, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int i) {
    if (remplissage_) return;
    modele_->ChoisirLignePeriode(i);
    ViderApercu();
  });
}

void TFicheExportationEnColonnes::Ouvrir(TProprietes* options, int genreAffichage) {
  modele_->DefinirProprietes(options);
  remplissage_ = true;
  ChoixItems->Vider();
  for (const std::string& t : modele_->TitresGenres()) ChoixItems->addItem(QString::fromStdString(t));
  ChoixItems->setCurrentIndex(modele_->GenreALOuverture(genreAffichage));
  EditNomFichier->clear();
  remplissage_ = false;
  MontrerOptions();
  ChoixItemsChange();
}

void TFicheExportationEnColonnes::MontrerOptions() {
  remplissage_ = true;
  ChampsPremiereLigne->SetChecked(modele_->AvecEntete);
  CheckBoxNomsComplets->SetChecked(modele_->NomsComplets);
  EditSepRessource->setText(QString::fromStdString(modele_->SeparateurRessource));
  switch (modele_->Separateur) {
    case '\t': SelTab->SetChecked(true); break;
    case ' ': SelEspace->SetChecked(true); break;
    case ',': SelVirgule->SetChecked(true); break;
    case ';': SelPointVirgule->SetChecked(true); break;
    default:
      SelAutre->SetChecked(true);
      EditAutre->setText(modele_->Separateur == 0 ? QStringLiteral("?") : QString(QChar(modele_->Separateur)));
      break;
  }
  SelDBase->SetChecked(modele_->Format == TFormatExport::DBase);
  SelFixe->SetChecked(modele_->Format == TFormatExport::Fixe);
  SelTexte->SetChecked(modele_->Format == TFormatExport::Texte);
  ChampsPremiereLigne->setEnabled(modele_->Format != TFormatExport::DBase);
  remplissage_ = false;
}

void TFicheExportationEnColonnes::ChoixItemsChange() {
  std::string refus;
  if (!modele_->Choisir(ChoixItems->currentIndex(), refus)) {
    if (!refus.empty() && Message) Message(refus);
    remplissage_ = true;
    ChoixItems->setCurrentIndex(modele_->IndiceCourant());
    remplissage_ = false;
  }
  remplissage_ = true;
  ComboChoixPeriodeExport->Vider();
  for (const std::string& l : modele_->LignesPeriodes()) ComboChoixPeriodeExport->addItem(QString::fromStdString(l));
  ComboChoixPeriodeExport->setCurrentIndex(modele_->LignePeriode);
  ComboChoixPeriodeExport->setPlaceholderText(fecCle("FicExporChoisissezPeriode"));
  ComboChoixPeriodeExport->setVisible(modele_->AvecPeriodes());
  ComboChoixPeriodeExport->setEnabled(modele_->AvecOption("NUMEROPERIODE"));
  CheckBoxNomsComplets->setEnabled(modele_->AvecOption("NOMSCOMPLETS"));
  remplissage_ = false;
  EditNomFichier->setText(QString::fromStdString(modele_->ProposerNomFichier(EditNomFichier->text().toStdString())));
  ActualiserListes();
  ViderApercu();
}

void TFicheExportationEnColonnes::ActualiserListes() {
  remplissage_ = true;
  Champs->Vider();
  if (TExportationEnColonnes* g = modele_->Genre()) {
    // Elements are the declaration ranks from 1: the available side sorts them in that order.
    for (int i = 0; i < g->NombreChamps(); ++i) {
      const std::string cle = g->Cle(i);
      const bool choisie = std::find(modele_->Choisies.begin(), modele_->Choisies.end(), cle) != modele_->Choisies.end();
      if (!choisie) Champs->Ajouter(static_cast<std::uint32_t>(i + 1), false);
    }
    for (const std::string& cle : modele_->Choisies)
      for (int i = 0; i < g->NombreChamps(); ++i)
        if (MemeTexteSansCasse(g->Cle(i), cle)) Champs->Ajouter(static_cast<std::uint32_t>(i + 1), true);
  }
  remplissage_ = false;
  ActiverBoutons();
}

void TFicheExportationEnColonnes::ActiverBoutons() {
  const bool choisies = !modele_->Choisies.empty();
  GoExport->SetEnabled(choisies);
  BoutonVoir->SetEnabled(choisies);
}

void TFicheExportationEnColonnes::ViderApercu() {
  LignesApercu.clear();
  ListeApercu->SetRowCount(0);
  ListeApercu->update();
}

void TFicheExportationEnColonnes::BtnParcourirClick() {
  if (EditNomFichier->text().isEmpty())
    EditNomFichier->setText(QString::fromStdString(modele_->ProposerNomFichier("")));
  std::string fichier = EditNomFichier->text().toStdString();
  if (ChoisirFichier && ChoisirFichier(fichier)) EditNomFichier->setText(QString::fromStdString(fichier));
}

void TFicheExportationEnColonnes::BoutonVoirClick() {
  std::string message;
  if (!modele_->VerifierPeriode(message)) {
    if (Message) Message(message);
    return;
  }
  try {
    LignesApercu = modele_->Apercu();
  } catch (const std::exception& e) {
    if (Message) Message(e.what());
    return;
  }
  int largeur = 0;
  const QFontMetrics mesure(ListeApercu->font());
  for (const std::string& l : LignesApercu)
    largeur = std::max(largeur, static_cast<int>(QString::fromStdString(l).size()) * mesure.horizontalAdvance('W'));
  ListeApercu->SetLargeurColonneGrille(0, std::max(largeur, ListeApercu->width()));
  ListeApercu->SetRowCount(static_cast<int>(LignesApercu.size()));
  ListeApercu->update();
}

void TFicheExportationEnColonnes::GoExportClick() {
  std::string message;
  if (!modele_->VerifierPeriode(message)) {
    if (Message) Message(message);
    return;
  }
  try {
    if (modele_->Exporter(EditNomFichier->text().toStdString(), Question) < 0) return;
    if (Message) Message(TraduireOuCle("FicExporExportTermine"));
  } catch (const std::exception& e) {
    if (Message) Message(e.what());
  }
}

void TFicheExportationEnColonnes::BtnFermerClick() {
  modele_->Fermer();
  ModalResult = 2;
  hide();
}

}  // namespace brevanor
