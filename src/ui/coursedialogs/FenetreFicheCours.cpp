#include "ui/coursedialogs/FenetreFicheCours.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "ui/coursedialogs/EditConfigFicheCours.h"
#include "ui/coursedialogs/ListesFicheCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/coursedialogs/models/ListesFicheCours.h"
#include "ui/kit/Formes.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/resources/courses/BarrePeriodes.h"
#include "ui/resources/courses/models/LegendeDiagnostic.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_ChangerConfiguration{"FicRubri_RS_ChangerConfiguration",
                                                    "Changer la configuration de la fiche"};
constexpr TColor ficheBlanc = 0x00FFFFFF, ficheRouge = 0x000000FF;

QString ficheTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The period stripes: one cell per period of the course's calendar.
class TImagePeriodesFiche : public QWidget {
 public:
  TImagePeriodesFiche(QWidget* parent, const TInformationsFicheCours& infos) : QWidget(parent), Infos(infos) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    PeindreCellulesPeriodes(p, TRect{0, 0, width(), height()}, Infos.PeriodesAffichees, 1);
  }

 private:
  const TInformationsFicheCours& Infos;
};

TBVLabel* ficheLabel(QWidget* parent, const char* nom, const QString& texte, int pixels, bool gras, TColor couleur) {
  auto* l = new TBVLabel(parent);
  l->setObjectName(nom);
  QFont police("Arial");
  police.setPixelSize(pixels);
  police.setBold(gras);
  l->setFont(police);
  l->SetTransparent(true);
  l->SetCouleurPolice(couleur);
  l->SetCaption(texte);
  return l;
}

TBVFlatBoutonImage* ficheBouton(QWidget* parent, const char* nom, const char* image, int groupe) {
  auto* b = new TBVFlatBoutonImage(parent);
  b->setObjectName(nom);
  b->ChargerImageBouton(image);
  b->SetGroupIndex(groupe);
  if (groupe != 0) b->SetAllowAllUp(true);
  const QSize taille = b->Face().isNull() ? QSize(16, 16) : b->Face().size();
  b->resize(taille);
  return b;
}

QLabel* ficheImage(QWidget* parent, const char* nom, const char* image) {
  auto* l = new QLabel(parent);
  l->setObjectName(nom);
  if (image != nullptr) {
    const QImage i = ImageParNom(image);
    l->setPixmap(QPixmap::fromImage(i));
    l->resize(i.size());
  }
  return l;
}

void ficheValeur(TBVLabel* l, const TRect& r, const std::string& texte, bool visible) {
  l->SetCaption(QString::fromStdString(texte));
  l->setGeometry(VersQRect(r));
  l->setVisible(visible && !r.Vide());
}

}  // namespace

bool AffichageMontreDiagnostics(std::uint8_t genreAffichage, bool modeGrilleZoom) {
  return modeGrilleZoom || genreAffichage == 1 || genreAffichage == 7 || genreAffichage == 8 || genreAffichage == 9;
}

TFicheCours::TFicheCours(TContexteApplication& contexte, TContexteDialoguesCours& dialogues,
                         IApplicationFicheCours& application, std::int32_t numeroBase, QWidget* parent)
    : TBVSkinFormRubrique(parent),
      Contexte(contexte),
      ContexteDialogues(dialogues),
      Application(application),
      NumeroBase(numeroBase) {
  Creer();
  InstallerServicesFicheCours(Contexte, NumeroBase, this);
}

TFicheCours::~TFicheCours() {
  while (!PositionsMatieres.empty()) PositionsMatieres.pop_back();
  if (ServicesFicheCours(Contexte, NumeroBase) == this) InstallerServicesFicheCours(Contexte, NumeroBase, nullptr);
  Source = nullptr;
}

void TFicheCours::Creer() {
  setObjectName("FicheCours");
  setWindowTitle(QStringLiteral("Fiche cours"));
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setMouseTracking(true);
  QFont police("Arial");
  police.setPixelSize(13);
  police.setBold(true);
  setFont(police);
  ImagePoignee = ImageParNom("AgrandissementFicheCours");

  const int m = MargeCadre();
  LabelTitre = ficheLabel(this, "LabelTitre", QStringLiteral("1 cours sélectionné"), 11, true, 0);
  LabelTitre->move(m + 5, 4);
  LabelTitre->resize(LabelTitre->sizeHint());
  BoutonFermer = ficheBouton(this, "BoutonFermer", "CroixPourFermetureFenetre", 0);
  BtnLegende = ficheBouton(this, "BtnLegende", "MonsieurFiche", 1);
  BtnConfig = ficheBouton(this, "BtnConfig", "OutilsPourBandeauTitre", 2);
  BtnLegende->setToolTip(ficheTexte("FicRubriMontrerLegende"));
  BtnConfig->setToolTip(QString::fromStdString(TexteRessource(RS_ChangerConfiguration)));
  BoutonFermer->OnClick = [this] { hide(); };
  BtnLegende->OnClick = [this] { BtnLegendeClick(); };
  BtnConfig->OnClick = [this] { BtnConfigClick(); };
  ImageEtatCours = ficheImage(this, "ImageEtatCours", nullptr);
  ImageEtatCours->resize(16, 16);
  ImageEtatCours->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ImageEtatCours->hide();

  Panelnformations = new TBVPanelArrondi(this);
  Panelnformations->setObjectName("Panelnformations");
  Panelnformations->SetRayonCourbure(8);
  Panelnformations->SetCoinsArrondis(CoinsArrondisDefaut);
  Panelnformations->SetBordure(false);
  Panelnformations->SetBevelOuter(bvNone);
  Panelnformations->SetColor(JeuCouleursPredefini(3).Foncee);
  SurInitialisationSkin = [this](TBVbsSkinData* skin) {
    if (skin != nullptr) Panelnformations->SetColor(skin->SkinJeuxCouleurs().Foncee);
  };
  LabelValeurDuree = ficheLabel(Panelnformations, "LabelValeurDuree", QStringLiteral("  Valeur Durée"), 11, false, ficheBlanc);
  LabelValeurPlace = ficheLabel(Panelnformations, "LabelValeurPlace", QStringLiteral("Valeur Place"), 11, false, ficheBlanc);
  LabelValeurFrequence =
      ficheLabel(Panelnformations, "LabelValeurFrequence", QStringLiteral("Valeur fréquence"), 11, false, ficheBlanc);
  LabelCoursNonModifiable = ficheLabel(Panelnformations, "LabelCoursNonModifiable",
                                       QStringLiteral("Cours non modifiable sur la période active"), 11, false, ficheBlanc);
  LabelValeurPlacesLibres =
      ficheLabel(Panelnformations, "LabelValeurPlacesLibres", QStringLiteral("ValeurPlacesLibres"), 11, false, ficheBlanc);
  LabelValeurSite = ficheLabel(Panelnformations, "LabelValeurSite", QStringLiteral("Valeur site"), 11, false, ficheBlanc);
  LabelValeurEffectif =
      ficheLabel(Panelnformations, "LabelValeurEffectif", QStringLiteral("Valeur effectif"), 11, false, ficheBlanc);
  LabelTiret1 = ficheLabel(Panelnformations, "LabelTiret1", {}, 11, false, ficheBlanc);
  LabelTiret2 = ficheLabel(Panelnformations, "LabelTiret2", {}, 11, false, ficheBlanc);
  ImageCouleursPeriodes = new TImagePeriodesFiche(Panelnformations, Infos);
  ImageCouleursPeriodes->setObjectName("ImageCouleursPeriodes");
  ImageCoEnseignement = ficheImage(Panelnformations, "ImageCoEnseignement", "CoursCoEnseignementSelection");

  PanelFond = new TZoKPanel(this);
  PanelFond->setObjectName("PanelFond");
  PanelFond->SetBevelOuter(bvNone);
  MultiListes = new TBVMultiListes(PanelFond);
  MultiListes->setObjectName("MultiListes");
  MultiListes->SetListCount(static_cast<int>(NombreListesFicheCours));
  MultiListes->SetDefaultRowHeight(15);
  MultiListes->SetZoKOptions(AvecCreation | AvecSuppression | AvecModification);
  MultiListes->SetOptions(goFixedVertLine | goVertLine | goRangeSelect | goThumbTracking);
  // The lists' three columns with their painters and handlers (numbered 1 to 3).
  Listes = std::make_unique<TListesFicheCours>(*MultiListes, ContexteDialogues);
  Listes->Installer();
  MultiListes->SurNombreLignesChange = [this](QWidget*, int liste, int) { Listes->ReinitialiserDiagnostics(liste); };
  MultiListes->SurRetaillerColonne = [this](QWidget*, int, int) { ReplacerTousDiagnostics(); };
  MultiListes->SurTopLeftChange = [this](QWidget*, int liste) {
    if (UnSeulCours()) Listes->ReplacerDiagnosticsDeLaListe(liste);
  };
  // The lists' painting moves the subject table: its current record is kept and given back.
  MultiListes->SurSauverPointeurs = [this](QWidget*) {
    PositionsMatieres.push_back(std::make_unique<TPositionGardee>(
        ContexteDialogues.Base != nullptr ? TMatiere::Table(ContexteDialogues.Base) : nullptr));
  };
  MultiListes->SurRestaurerPointeurs = [this](QWidget*) {
    if (!PositionsMatieres.empty()) PositionsMatieres.pop_back();
  };

  // The window is dragged from its labels, panels, pictures and lists' frame.
  for (QWidget* w : std::initializer_list<QWidget*>{
           LabelTitre, ImageEtatCours, Panelnformations, LabelValeurDuree, LabelValeurPlace, LabelValeurFrequence,
           LabelCoursNonModifiable, LabelValeurPlacesLibres, LabelValeurSite, LabelValeurEffectif, LabelTiret1,
           LabelTiret2, ImageCouleursPeriodes, ImageCoEnseignement, MultiListes})
    w->installEventFilter(this);
  resize(277, 0);
}

// ---- Entries.

void TFicheCours::ActualiserFicheCours(const TypeFicheCours& fiche, bool garderSiVide) {
  if (!ContexteDialogues.FicheCoursActive) {
    hide();
    return;
  }
  if (!ContexteDialogues.FicheCoursARafraichir) return;
  if (Services.TerminerPermutation) Services.TerminerPermutation();
  hide();
  ViderListes();
  const bool accepte = !Services.PlanningAccepteFiche || Services.PlanningAccepteFiche();
  if ((!fiche.EstVide() || !garderSiVide) && accepte) {
    RemplirListes(fiche);
    FilsSeulement = fiche.TousFils;
    ActualiserInformations(fiche);
    show();
  }
  ContexteDialogues.FicheCoursARafraichir = false;
}

void TFicheCours::RafraichirFicheCours(const TypeFicheCours& fiche) {
  const bool visible = isVisible();
  hide();
  ViderListes();
  FilsSeulement = fiche.TousFils;
  ActualiserInformations(fiche);
  if (!fiche.EstVide()) {
    RemplirListes(fiche);
    if (visible) show();
  }
}

void TFicheCours::ChoisirMode(std::uint8_t mode) {
  if (mode == ModeAffichage) return;
  ModeAffichage = mode;
  RafraichirFicheCours(ContexteDialogues.FicheCours());
}

void TFicheCours::ViderListes() {
  for (int k = 1; k <= MultiListes->ListCount(); ++k) MultiListes->SetNombreLignes(k, 1);
}

void TFicheCours::RemplirListes(const TypeFicheCours& fiche) {
  for (int k = 1; k <= MultiListes->ListCount(); ++k)
    MultiListes->SetNombreLignes(k, static_cast<int>(fiche.TailleListe[std::size_t(k - 1)]));
}

void TFicheCours::PositionnerFicheCours() {
  if (ContexteDialogues.FicheCours().EstVide() || !Services.RectanglePremierCours) return;
  QRect cours;
  if (!Services.RectanglePremierCours(cours)) return;
  const QScreen* ecran = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  const int gaucheBureau = ecran != nullptr ? ecran->availableGeometry().left() : 0;
  const QRect f = frameGeometry();
  const int gauche = PlacerFicheCours(DepuisQRect(f), DepuisQRect(cours), gaucheBureau);
  if (gauche != f.left()) move(gauche, f.top());
}

void TFicheCours::SetModifiable(bool modifiable) {
  if (Modifiable == modifiable) return;
  Modifiable = modifiable;
  SynchroniserListes();
  MultiListes->Invalider();
}

void TFicheCours::RedessinerListes() {
  MultiListes->Invalider();
  ActualiserInformations(ContexteDialogues.FicheCours());
}

void TFicheCours::ActualiserInformations(const TypeFicheCours& fiche) {
  Infos = CalculerInformationsFicheCours(ContexteDialogues, fiche, Application, DiagnosticsActifs());
  LargeurPeriodes = LargeurPeriodesFicheCours(Application.NombrePeriodesBase());
  LabelTitre->SetCaption(QString::fromStdString(Infos.Titre));
  LabelTitre->resize(LabelTitre->sizeHint());
  if (!Infos.ImageEtat.empty()) ImageEtatCours->setPixmap(QPixmap::fromImage(ImageParNom(Infos.ImageEtat)));
  ImageEtatCours->setVisible(!Infos.ImageEtat.empty());
  QFont frequence = LabelValeurFrequence->font();
  frequence.setUnderline(Infos.FrequenceSoulignee);
  LabelValeurFrequence->setFont(frequence);
  LabelValeurPlacesLibres->SetCouleurPolice(Infos.PlacesLibresRouge ? ficheRouge : ficheBlanc);
  SetModifiable(Infos.Modifiable);
  SynchroniserListes();
  DisposerInformations();
  AppliquerTransparence(this, ContexteDialogues.ConfigFicheCours);
}

void TFicheCours::DisposerInformations() {
  TMesuresFicheCours m;
  const QFontMetrics mesure(LabelValeurDuree->font());
  m.LargeurTexte = [&mesure](const std::string& t) { return mesure.horizontalAdvance(QString::fromStdString(t)); };
  m.HauteurLigne = mesure.height();
  m.LargeurPeriodes = LargeurPeriodes;
  m.LargeurImageEtat = ImageEtatCours->width();
  m.HauteurImageEtat = ImageEtatCours->height();
  m.LargeurCoEnseignement = ImageCoEnseignement->width();
  m.HauteurCoEnseignement = ImageCoEnseignement->height();
  m.HautTitre = LabelTitre->y();
  m.HauteurTitre = LabelTitre->height();
  m.LargeurTitre = LabelTitre->width();
  Dispo = DisposerInformationsFicheCours(Infos, m, LabelTitre->x());
  ImageEtatCours->setGeometry(VersQRect(Dispo.ImageEtat));
  ficheValeur(LabelCoursNonModifiable, Dispo.NonModifiable, Infos.NonModifiable.Texte, Infos.NonModifiable.Visible);
  ficheValeur(LabelValeurDuree, Dispo.Duree, Infos.Duree.Texte, Infos.Duree.Visible);
  ficheValeur(LabelValeurPlace, Dispo.Place, Dispo.TextePlace, Infos.Place.Visible);
  ficheValeur(LabelTiret1, Dispo.Tiret1, TiretFicheCours, Dispo.Tiret1Visible);
  ficheValeur(LabelValeurFrequence, Dispo.Frequence, Infos.Frequence.Texte, Infos.Frequence.Visible);
  ficheValeur(LabelTiret2, Dispo.Tiret2, TiretFicheCours, Dispo.Tiret2Visible);
  ficheValeur(LabelValeurPlacesLibres, Dispo.PlacesLibres, Infos.PlacesLibres.Texte, Infos.PlacesLibres.Visible);
  ficheValeur(LabelValeurSite, Dispo.Site, Dispo.TexteSite, Infos.Site.Visible);
  ficheValeur(LabelValeurEffectif, Dispo.Effectif, Dispo.TexteEffectif, Infos.Effectif.Visible);
  ImageCouleursPeriodes->setGeometry(VersQRect(Dispo.Periodes));
  ImageCouleursPeriodes->setVisible(Infos.Periodes);
  ImageCouleursPeriodes->update();
  ImageCoEnseignement->setGeometry(VersQRect(Dispo.CoEnseignement));
  ImageCoEnseignement->setVisible(Infos.CoEnseignement);
  HauteurInformations = Dispo.HauteurInformations;
  LargeurInformations = Dispo.LargeurInformations;
  Disposer();
}

bool TFicheCours::DiagnosticsActifs() const { return Source != nullptr && Source->AUnCours(); }

bool TFicheCours::UnSeulCours() const { return ContexteDialogues.FicheCours().Cours.GetNombreElements() == 1; }

bool TFicheCours::SuppressionPermise(int liste) {
  SynchroniserListes();
  return Listes->SuppressionPermise(liste);
}

void TFicheCours::RafraichirAffichagesDiagnostic() {
  const std::uint8_t genre = Services.GenreAffichageCourant ? Services.GenreAffichageCourant() : 0;
  const bool zoom = Services.ModeGrilleZoom && Services.ModeGrilleZoom();
  if (AffichageMontreDiagnostics(genre, zoom) && Services.RafraichirAffichages) Services.RafraichirAffichages();
}

void TFicheCours::DefinirSourceDiagnostic(ISourceDiagnosticFicheCours* source) {
  if (Source == source) return;
  Source = source;
  ActualiserInformations(ContexteDialogues.FicheCours());
  MultiListes->Invalider();
}

std::vector<TLigneMesuree> TFicheCours::MesurerLignes() {
  std::vector<TLigneMesuree> lignes;
  if (ContexteDialogues.Base == nullptr) return lignes;
  TSourceListesFicheCoursBase source(ContexteDialogues.Base);
  SynchroniserListes();
  const TEtatListesFicheCours& etat = Listes->Etat;
  const TypeFicheCours& fiche = ContexteDialogues.FicheCours();
  const QFontMetrics mesure(PoliceLignes());
  for (int liste = 1; liste <= static_cast<int>(NombreListesFicheCours); ++liste)
    for (std::uint32_t ligne = 2; ligne <= fiche.TailleListe[std::size_t(liste - 1)]; ++ligne) {
      const std::string texte =
          TexteLigneFicheCours(source, fiche, ContexteDialogues.ConfigFicheCours, etat, liste, ligne);
      lignes.push_back({mesure.horizontalAdvance(QString::fromStdString(texte)), liste == 1});
    }
  return lignes;
}

const TEtatListesFicheCours& TFicheCours::EtatListes() const { return Listes->Etat; }
std::uint8_t TFicheCours::ListeSelectionnee() const { return Listes->Etat.ListeSelectionnee; }
std::uint32_t TFicheCours::RessourceSelectionnee() const { return Listes->Etat.RessourceSelectionnee; }

void TFicheCours::SynchroniserListes() {
  TEtatListesFicheCours& e = Listes->Etat;
  e.SourceDiagnostic = DiagnosticsActifs();
  e.Modifiable = Modifiable;
  e.FilsSeulement = FilsSeulement;
  e.SuppressionActive = SuppressionActive;
  e.Consultation = Services.Consultation && Services.Consultation();
  e.CodesMatieres = Services.CodesMatieres && Services.CodesMatieres();
  e.GrilleZoomOuverte = Application.GrilleZoomOuverte();
}

QFont TFicheCours::PoliceLignes() const {
  QFont police("Arial");
  police.setBold(true);
  police.setPointSize(Services.GrandesPolices && Services.GrandesPolices() ? 8 : 7);
  return police;
}

void TFicheCours::CalculerDimensions() {
  TypeFicheCours& fiche = ContexteDialogues.FicheCours();
  CalculerGroupesFicheCours(ContexteDialogues, fiche);
  LargeurPeriodes = LargeurPeriodesFicheCours(Application.NombrePeriodesBase());
  const std::vector<TLigneMesuree> lignes = MesurerLignes();
  LargeurColonne1 = LargeurColonne1FicheCours(lignes, Application.GrilleZoomOuverte(),
                                              ImageParNom("VerrouRougePetit").width(), LargeurPeriodes);
  // A diagnostic display of the causes: occupation and the course's and resource's
  // unavailabilities.
  TPartiesLegende parties;
  parties.Occupation = parties.IndisposCours = parties.IndisposRessource = true;
  const int colonne2 = LargeurColonne2FicheCours(DiagnosticsActifs(), LargeurAffichageDiagnostic(parties));
  const TLargeursFicheCours l =
      LargeursFicheCours(MargeCadre(), LargeurInformations, LargeurColonne1, colonne2, LargeurColonne3FicheCours, 1);
  LargeurMinimale = l.LargeurMinimale;
  MultiListes->SetLargeurColonne(NumerosColonnes[0], l.Colonne1);
  MultiListes->SetLargeurColonne(NumerosColonnes[1], colonne2);
  MultiListes->SetLargeurColonne(NumerosColonnes[2], LargeurColonne3FicheCours);
  std::vector<int> hauteurs;
  for (int k = 1; k <= MultiListes->ListCount(); ++k) {
    const TBVMListe* liste = MultiListes->Liste(k);
    hauteurs.push_back(TBVMultiListes::HauteurPourLignes(liste, MultiListes->NombreLignes(k) >= 2 ? 2 : 1));
  }
  HauteurMinimale = HauteurMinimaleFicheCours(hauteurs, HauteurInformations, ImagePoignee.height());
  setFixedWidth(LargeurMinimale);
  setMinimumHeight(HauteurMinimale);
  resize(LargeurMinimale, std::max(height(), HauteurMinimale));
  Disposer();
}

bool TFicheCours::PeutRetailler(int& largeur, int& hauteur) const {
  return RetaillerFicheCours(LargeurMinimale, HauteurMinimale, 0, 0, largeur, hauteur, width(), height());
}

void TFicheCours::Disposer() {
  const int m = MargeCadre(), w = width(), h = height();
  ZonePoignee = ZonePoigneeFicheCours(w, h, ImagePoignee.width(), ImagePoignee.height());
  const QRect fond(m + 5, HauteurInformations, w - 2 * m - 10,
                   std::max(0, h - HauteurInformations - ImagePoignee.height() - 2));
  PanelFond->setGeometry(fond);
  MultiListes->setGeometry(0, 0, fond.width(), fond.height());
  const int haut = LabelTitre->y() + LabelTitre->height() + 3;
  Panelnformations->setGeometry(LabelTitre->x(), haut, fond.width(), std::max(0, HauteurInformations - 5 - haut));
  BoutonFermer->move(w - 2 - BoutonFermer->width(), 1);
  BtnConfig->move(BoutonFermer->x() - 3 - BtnConfig->width(), 1);
  BtnLegende->move(BtnConfig->x() - 3 - BtnLegende->width(), 1);
  ReplacerTousDiagnostics();
}

void TFicheCours::ReplacerTousDiagnostics() {
  if (!UnSeulCours() || !Listes) return;
  for (int k = 1; k <= MultiListes->ListCount(); ++k) Listes->ReplacerDiagnosticsDeLaListe(k);
}

void TFicheCours::BtnLegendeClick() {
  LegendeAffichee = !LegendeAffichee;
  if (LegendeAffichee) {
    BtnLegende->setToolTip(ficheTexte("FicRubriMasquerLegende"));
    BtnLegende->SetEnfonce(true);
    if (Services.MontrerLegende) Services.MontrerLegende(this, frameGeometry());
  } else {
    BtnLegende->setToolTip(ficheTexte("FicRubriMontrerLegende"));
    BtnLegende->SetEnfonce(false);
    if (Services.MasquerLegende) Services.MasquerLegende();
  }
}

void TFicheCours::LegendeFermee() {
  LegendeAffichee = false;
  BtnLegende->SetEnfonce(false);
  BtnLegende->setToolTip(ficheTexte("FicRubriMontrerLegende"));
}

void TFicheCours::BtnConfigClick() {
  TTransparenceFenetre apercu(this, ContexteDialogues.ConfigFicheCours);
  const bool valide = Services.EditerConfiguration
                          ? Services.EditerConfiguration(ContexteDialogues.ConfigFicheCours, &apercu)
                          : TObjetConfigFicheCours::Configurer(this, ContexteDialogues, false, &apercu);
  if (valide) RafraichirFicheCours(ContexteDialogues.FicheCours());
  BtnConfig->SetEnfonce(false);
}

// ---- The sheet services.

void TFicheCours::AjouterCoursFicheCours(std::uint32_t cours) {
  AjouterCoursFicheCoursSurSemaines(cours, TypeDomaineHebdomadaire::AnneeEntiere());
}

void TFicheCours::AjouterCoursFicheCoursSurSemaines(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  brevanor::AjouterCoursFicheCours(ContexteDialogues, cours, false, ContexteDialogues.FicheCours(), semaines);
}

void TFicheCours::InitialiserFicheCours() { InitialiserTypeFicheCours(ContexteDialogues, ContexteDialogues.FicheCours()); }

void TFicheCours::ActualiserSyntheseFicheCours() {
  brevanor::ActualiserSyntheseFicheCours(ContexteDialogues, ContexteDialogues.FicheCours());
}

void TFicheCours::SupprimerLignesEnDouble() {
  TypeFicheCours& fiche = ContexteDialogues.FicheCours();
  for (std::size_t i = 0; i < fiche.Elements.size(); ++i) {
    if (ElementEstVide(fiche.Elements[i])) continue;
    for (std::size_t j = fiche.Elements.size(); j-- > i + 1;) {
      const TypeElementFicheCours& a = fiche.Elements[i];
      const TypeElementFicheCours& b = fiche.Elements[j];
      if (b.Liste != a.Liste || b.Numero != a.Numero || b.Valeur != a.Valeur) continue;
      fiche.Elements[i].Nombre += b.Nombre;
      DetacherElementFicheCours(fiche, j);
    }
  }
}

void TFicheCours::RegrouperLignesRessources(std::uint8_t genre) {
  (void)genre;  // the links of the three genres are made together
  CalculerGroupesFicheCours(ContexteDialogues, ContexteDialogues.FicheCours());
}

// ---- Events.

void TFicheCours::showEvent(QShowEvent* e) {
  TBVSkinFormRubrique::showEvent(e);
  CalculerDimensions();
  // The multi-list hides itself when it lays its lists out unseen: shown with the window. At
  // the window's first show, its pending resize lays it out inside its own show and hides it
  // again: the second show stands.
  MultiListes->show();
  if (MultiListes->isHidden()) MultiListes->show();
  MultiListes->Disposer();
  PositionnerFicheCours();
  BtnLegende->setVisible(Application.GrilleZoomOuverte() || Application.PlanningOuvert());
  if (LegendeAffichee && Services.MontrerLegende) Services.MontrerLegende(this, frameGeometry());
}

void TFicheCours::hideEvent(QHideEvent* e) {
  TBVSkinFormRubrique::hideEvent(e);
  if (Services.MasquerLegende) Services.MasquerLegende();
}

void TFicheCours::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  TBVSkinFormRubrique::keyPressEvent(e);
}

void TFicheCours::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return TBVSkinFormRubrique::mousePressEvent(e);
  const QPoint p = e->position().toPoint();
  switch (CodeHitFicheCours(p.x(), p.y(), height(), ZonePoignee)) {
    case HitFicheBas: DemarrerRetaillement(Qt::BottomEdge); break;
    case HitFicheHaut: DemarrerRetaillement(Qt::TopEdge); break;
    default: DemarrerDeplacement(); break;
  }
}

void TFicheCours::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  const int code = CodeHitFicheCours(p.x(), p.y(), height(), ZonePoignee);
  setCursor(code == HitFicheDefaut ? Qt::ArrowCursor : Qt::SizeVerCursor);
  TBVSkinFormRubrique::mouseMoveEvent(e);
}

bool TFicheCours::eventFilter(QObject* objet, QEvent* e) {
  // A press on a label, a panel, a picture or the lists' frame drags the window.
  if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    DemarrerDeplacement();
    return true;
  }
  return TBVSkinFormRubrique::eventFilter(objet, e);
}

void TFicheCours::resizeEvent(QResizeEvent* e) {
  TBVSkinFormRubrique::resizeEvent(e);
  Disposer();
}

void TFicheCours::paintEvent(QPaintEvent* e) {
  TBVSkinFormRubrique::paintEvent(e);
  QPainter p(this);
  if (!ImagePoignee.isNull()) p.drawImage(QPoint(ZonePoignee.Left, ZonePoignee.Top), ImagePoignee);
}

void TFicheCours::DemarrerDeplacement() {
  if (QWindow* w = windowHandle()) w->startSystemMove();
}

void TFicheCours::DemarrerRetaillement(Qt::Edges bord) {
  if (QWindow* w = windowHandle()) w->startSystemResize(bord);
}

}  // namespace brevanor
