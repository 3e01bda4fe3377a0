#include "ui/engine/FicheResultatCalcul.h"

#include <QAction>
#include <QDate>
#include <QPainter>
#include <QShowEvent>
#include <cmath>

#include "core/objects/Traduction.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBase.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/windows/MenuPrincipal.h"
#include "ui/kit/windows/MenusSurgissants.h"
#include "ui/engine/FicheCalcul.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_FiltreResultats{"FicResCa_RS_FiltreResultats", "Fichiers de résultats (*.Res)"};
constexpr TChaineDeRessource RS_FiltreAnciens{"FicResCa_RS_FiltreAnciens", "Anciens fichiers de résultats (*.OLD)"};

constexpr const char* resultatsSession = "Base RES";
constexpr const char* resultatsNomFichier = "*.RES";
constexpr const char* resultatsExtension = "RES";

std::string resultatsFiltre(bool avecAnciens) {
  std::string filtre = TexteRessource(RS_FiltreResultats) + "|*.Res";
  if (avecAnciens) filtre += "|" + TexteRessource(RS_FiltreAnciens) + "|*.OLD";
  return filtre;
}

}  // namespace

// --- The program's answers -------------------------------------------------------------------

TApplicationResultatsProgramme::TApplicationResultatsProgramme(TContexteApplication& contexte, std::int32_t numeroBase,
                                                               QWidget* proprietaire)
    : Proprietaire(proprietaire), Contexte(contexte), Numero(numeroBase) {}

std::string TApplicationResultatsProgramme::CheminBaseCourante() {
  const TNetBase* base = Contexte.BaseExistante(Numero);
  return base != nullptr ? base->GetChemin() : std::string();
}

bool TApplicationResultatsProgramme::UnPasParHeure() {
  // The step lasts one hour: 1/24 day.
  return std::abs(GrilleDeNumero(Contexte, Numero).LongueurPas - 1.0 / 24) < 1e-9;
}

std::string TApplicationResultatsProgramme::DossierSessionResultats() { return LireValeurSession(resultatsSession); }

std::optional<std::string> TApplicationResultatsProgramme::ChoisirFichierAOuvrir(const std::string& dossier) {
  std::string fichier = resultatsNomFichier;
  if (!brevanor::ChoisirFichierAOuvrir(fichier, resultatsFiltre(true), resultatsExtension, dossier,
                                       TexteModele("FicrescaCharger"), {}, ofFileMustExist, Proprietaire))
    return std::nullopt;
  return fichier;
}

std::optional<std::string> TApplicationResultatsProgramme::ChoisirFichierAEnregistrer(const std::string& dossier) {
  std::string fichier = resultatsNomFichier;
  if (!brevanor::ChoisirFichierAEnregistrer(fichier, resultatsFiltre(false), resultatsExtension, dossier,
                                            TexteModele("FicrescaSauvegarder"), {}, ofOverwritePrompt, Proprietaire))
    return std::nullopt;
  return fichier;
}

bool TApplicationResultatsProgramme::EcrireOptionsCalcul(const TOptionsCalcul& options) {
  return EcrireOptionsCalculBase(Contexte, Numero, options);
}

// --- The print -------------------------------------------------------------------------------

TPageImpression PageImprimante(TZoKPrinter& imprimante) {
  TPageImpression page;
  page.Largeur = imprimante.LargeurPage();
  page.Hauteur = imprimante.HauteurPage();
  page.Paysage = imprimante.Paysage();
  page.Annee = QDate::currentDate().year();
  return page;
}

namespace {
void resultatsImprimerPages(TZoKPrinter& imprimante, const TDocumentImprimeResultats& document) {
  bool premiere = true;
  for (const std::vector<TTexteImprime>& page : document.Pages) {
    if (!premiere) imprimante.NouvellePage();
    premiere = false;
    QPainter* p = imprimante.Canevas().Painter();
    if (p == nullptr) continue;
    for (const TTexteImprime& t : page) {
      QFont police = imprimante.Canevas().Font;
      police.setPixelSize(std::max(1, t.HauteurPolice));
      police.setBold(t.Gras);
      p->setFont(police);
      p->setPen(Qt::black);
      const QString texte = QString::fromStdString(t.Texte);
      const int largeur = p->fontMetrics().horizontalAdvance(texte);
      const int x = t.Alignement == TTexteImprime::TAlignement::Centre   ? t.X - largeur / 2
                    : t.Alignement == TTexteImprime::TAlignement::Droite ? t.X - largeur
                                                                        : t.X;
      p->drawText(QRect(x, t.Y, largeur + 1, p->fontMetrics().height()), Qt::AlignLeft | Qt::AlignTop, texte);
    }
  }
}
}  // namespace

void ImprimerDocument(TZoKPrinter& imprimante, const TDocumentImprimeResultats& document) {
  if (document.Pages.empty()) return;
  imprimante.Titre = document.Titre;
  imprimante.CommencerDocument();
  try {
    resultatsImprimerPages(imprimante, document);
  } catch (...) {
    // The document is closed whatever stopped it, so that the next one may start.
    if (imprimante.Impression()) imprimante.TerminerDocument();
    throw;
  }
  imprimante.TerminerDocument();
}


// --- The form --------------------------------------------------------------------------------

namespace {
// The designed layout, in client coordinates.
constexpr int resultatsMarge = 8, resultatsHauteurMenu = 22, resultatsHauteurLigne = 18;
constexpr int resultatsHautPanel1 = resultatsHauteurMenu + 6, resultatsHauteurPanel1 = 180;
constexpr int resultatsHauteurGrille = 240;
constexpr int resultatsLargeurNomCritere = 250, resultatsLargeurValeur = 44;
constexpr int resultatsHauteurTitres = 34;
// Every other row of the grid.
constexpr TColor resultatsFondAlterne = 0xF3EEE8;

QString resultatsTexte(const std::string& texte) { return QString::fromStdString(texte); }

// The criteria's name labels and the criterion each value label shows.
constexpr const char* resultatsNomsCriteres[8] = {"LabelDemiJournee",  "LabelTrouProf",       "LabelTrouClasse",
                                                  "LabelTrouDemiH",    "LabelJourneeLibre",   "LabelVoeuRessources",
                                                  "LabelVoeuCours",    "LabelCoursImpair"};
constexpr const char* resultatsValeursCriteres[8] = {"Label1", "Label2", "Label3", "Label4",
                                                     "Label5", "Label6", "Label7", "Label8"};
}  // namespace

TFicheResultatCalcul::TFicheResultatCalcul(TContexteApplication& contexte, std::int32_t numeroBase,
                                           IApplicationResultats& application)
    : TFenetreCalcul(contexte, numeroBase, {}), Contexte(contexte), ModeleFenetre(contexte, application) {}

TFicheResultatCalcul::~TFicheResultatCalcul() = default;

TFicheResultatCalcul* TFicheResultatCalcul::Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                                  IApplicationResultats& application, TBVbsSkinData* skin) {
  auto* f = CreerFenetreMoteur<TFicheResultatCalcul, &TFicheResultatCalcul::Dessiner>(
      "TFicheResultatCalcul", skin, contexte, numeroBase, application);
  if (auto* programme = dynamic_cast<TApplicationResultatsProgramme*>(&application)) programme->Proprietaire = f;
  return f;
}

template <class F>
void TFicheResultatCalcul::Transmettre(F&& evenement) {
  evenement(ModeleFenetre);
  Afficher();
  if (ModeleFenetre.Fermee && isVisible()) {
    ModalResult = ModeleFenetre.ResultatModal;
    hide();
    if (ModeleFenetre.RelanceDemandee && SurRelance) SurRelance();
  }
}

void TFicheResultatCalcul::Dessiner() {
  setObjectName("FicheResultatCalcul");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  TModeleResultatsCalcul& m = ModeleFenetre;
  m.Creer();
  const auto libelle = [&m](const char* controle) { return resultatsTexte(m.Libelles[controle]); };
  SetCaption(resultatsTexte(m.Titre));

  Corps = new QWidget(this);
  Corps->setObjectName("Corps");

  // The grid first: its width gives the window's.
  Panel2 = CreerControleNomme<TBVSkinPanel>(Corps, "Panel2", {});
  GrilleResultats = CreerControleNomme<TBVSkinListe>(Panel2, "GrilleResultats", {});
  GrilleResultats->SetFixedRows(2);
  GrilleResultats->SetZoKOptions(AvecMultiSelec);
  GrilleResultats->SupprimerColonnes();
  for (std::size_t i = 0; i < m.Colonnes.size(); ++i) {
    const TColonneResultats& c = m.Colonnes[i];
    GrilleResultats->AjouterColonne(
        c.Nom, c.Largeur, c.Titre, {},
        [this, i](TZoKCustomList* l, int, int ligne, TListZoKDrawState etat, TRect& r) { PeindreCellule(l, i, ligne, etat, r); },
        {}, [this](TZoKCustomList* l, int colonne, int ligne, TListZoKDrawState, TRect& r) { PeindreTitre(l, colonne, ligne, r); });
    GrilleResultats->SetColonneAffichable(c.Nom, c.Affichable);
    GrilleResultats->AfficherColonne(c.Nom, c.Affichable);
  }
  GrilleResultats->SetHauteurLigne(1, resultatsHauteurTitres);
  GrilleResultats->SetNombreTris(2);
  GrilleResultats->SetLibelleTri(1, m.LibelleTri1);
  GrilleResultats->SetLibelleTri(2, m.LibelleTri2);
  GrilleResultats->SurSelection = [this](QWidget*) { LireSelection(); };
  GrilleResultats->SurTrierColonnes = [this](QWidget*, TypeTrisChanges changes) {
    for (const int niveau : {1, 2}) {
      if ((changes & TriNiveau(niveau)) == 0) continue;
      const std::string colonne = GrilleResultats->GetColonneTri(niveau);
      Transmettre([&](TModeleResultatsCalcul& x) { x.TrierSurColonne(TriNiveau(niveau), colonne); });
    }
  };
  const int largeurGrille = GrilleResultats->LargeurNecessaire() + 2;
  const int largeur = std::max(largeurGrille, 2 * (resultatsLargeurNomCritere + resultatsLargeurValeur) + 24) + 2 * resultatsMarge;
  const int large = largeur - 2 * resultatsMarge;
  SetClientWidth(largeur);

  MainMenu1 = new TBVMainMenu(Corps);
  MainMenu1->setObjectName("MainMenu1");
  MainMenu1->setGeometry(0, 0, largeur, resultatsHauteurMenu);
  MainMenu1->Color = clBtnFace;
  MainMenu1->FontColor = 0x000000;
  const auto action = [](TBVPopupMenu* menu, const char* nom, const QString& texte, std::function<void()> faire) {
    QAction* a = menu->addAction(texte);
    a->setObjectName(nom);
    QObject::connect(a, &QAction::triggered, menu, [faire = std::move(faire)] { faire(); });
    return a;
  };
  Fichier1 = MainMenu1->AjouterMenu(libelle("Fichier1"));
  Fichier1->setObjectName("Fichier1");
  Charger1 = action(Fichier1, "Charger1", libelle("Charger1"),
                    [this] { Transmettre([](TModeleResultatsCalcul& x) { x.Charger(); }); });
  Sauvegarder1 = action(Fichier1, "Sauvegarder1", libelle("Sauvegarder1"),
                        [this] { Transmettre([](TModeleResultatsCalcul& x) { x.Sauvegarder(); }); });
  Sauvegardersous1 = action(Fichier1, "Sauvegardersous1", libelle("Sauvegardersous1"),
                            [this] { Transmettre([](TModeleResultatsCalcul& x) { x.SauvegarderSous(); }); });
  Sauvegarderlaselection1 = action(Fichier1, "Sauvegarderlaselection1", libelle("Sauvegarderlaselection1"),
                                   [this] { Transmettre([](TModeleResultatsCalcul& x) { x.SauvegarderSelection(); }); });
  Exporter1 = action(Fichier1, "Exporter1", QString(), [] {});
  Exporter1->setVisible(false);
  Editer1 = MainMenu1->AjouterMenu(libelle("Editer1"));
  Editer1->setObjectName("Editer1");
  Supprimerlaselection1 = action(Editer1, "Supprimerlaselection1", libelle("Supprimerlaselection1"),
                                 [this] { Transmettre([](TModeleResultatsCalcul& x) { x.SupprimerSelection(); }); });
  Supprimerleslignesselectionnes1 =
      action(Editer1, "Supprimerleslignesselectionnes1", libelle("Supprimerleslignesselectionnes1"),
             [this] { Transmettre([](TModeleResultatsCalcul& x) { x.SupprimerNonSelectionnes(); }); });
  Toutselectionner1 = action(Editer1, "Toutselectionner1", libelle("Toutselectionner1"),
                             [this] { Transmettre([](TModeleResultatsCalcul& x) { x.ToutSelectionner(); }); });
  Imprimer1 = MainMenu1->AjouterMenu(libelle("Imprimer1"));
  Imprimer1->setObjectName("Imprimer1");
  Imprimerlefichier1 = action(Imprimer1, "Imprimerlefichier1", libelle("Imprimerlefichier1"), [this] { Imprimer(false); });
  Imprimerlaselection1 = action(Imprimer1, "Imprimerlaselection1", libelle("Imprimerlaselection1"), [this] { Imprimer(true); });
  MainMenu1->Loaded();

  Panel1 = CreerControleNomme<TBVSkinPanel>(Corps, "Panel1",
                                            {resultatsMarge, resultatsHautPanel1, large, resultatsHauteurPanel1});
  LabelNomFicBaseZoK = CreerLibelleFiche(Panel1, "LabelNomFicBaseZoK", {8, 6, large - 16, resultatsHauteurLigne});
  FichierEnCours = CreerLibelleFiche(Panel1, "FichierEnCours", {8, 26, large - 16, resultatsHauteurLigne});
  LabelNomFicRes = CreerLibelleFiche(Panel1, "LabelNomFicRes", {8, 52, 140, resultatsHauteurLigne});
  LabelNomFicRes->SetCaption(libelle("LabelNomFicRes"));
  EditNomFicRes = CreerControleNomme<TBVbsSkinEdit>(Panel1, "EditNomFicRes", {150, 49, large - 158, 22});
  EditNomFicRes->setReadOnly(true);
  LabelCritereSelec = CreerLibelleFiche(Panel1, "LabelCritereSelec", {8, 80, large - 16, resultatsHauteurLigne});
  LabelCritereSelec->SetCaption(libelle("LabelCritereSelec"));
  QFont gras = LabelCritereSelec->font();
  gras.setBold(true);
  LabelCritereSelec->setFont(gras);
  // Criterion 4 (index 3) is never shown: the seven others in two columns of four and three.
  int place = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const int colonne = place / 4, rang = place % 4;
    const int x = 8 + colonne * (resultatsLargeurNomCritere + resultatsLargeurValeur + 16);
    const int y = 102 + rang * resultatsHauteurLigne;
    LabelsNomsCriteres[i] = CreerLibelleFiche(Panel1, resultatsNomsCriteres[i], {x, y, resultatsLargeurNomCritere, resultatsHauteurLigne});
    LabelsNomsCriteres[i]->SetCaption(libelle(resultatsNomsCriteres[i]));
    LabelsCriteres[i] = CreerLibelleFiche(Panel1, resultatsValeursCriteres[i],
                                          {x + resultatsLargeurNomCritere, y, resultatsLargeurValeur, resultatsHauteurLigne});
    LabelsCriteres[i]->setFont(gras);
    if (i == 3) {
      LabelsNomsCriteres[i]->setVisible(false);
      LabelsCriteres[i]->setVisible(false);
    } else {
      ++place;
    }
  }

  const int hautGrille = resultatsHautPanel1 + resultatsHauteurPanel1 + 6;
  Panel2->setGeometry(resultatsMarge, hautGrille, large, resultatsHauteurGrille);
  GrilleResultats->setGeometry(0, 0, large, resultatsHauteurGrille);

  const int hautBoutons = hautGrille + resultatsHauteurGrille + 8;
  LancerCalcul = CreerControleNomme<TBVbsSkinButton>(Corps, "LancerCalcul", {largeur - resultatsMarge - 120 - 8 - 280, hautBoutons, 280, 25});
  LancerCalcul->SetCaption(libelle("LancerCalcul"));
  LancerCalcul->OnClick = [this](QWidget*) { Transmettre([](TModeleResultatsCalcul& x) { x.Relancer(); }); };
  ButtonFermer = CreerControleNomme<TBVbsSkinButton>(Corps, "ButtonFermer", {largeur - resultatsMarge - 120, hautBoutons, 120, 25});
  ButtonFermer->SetCaption(libelle("ButtonFermer"));
  ButtonFermer->OnClick = [this](QWidget*) { Transmettre([](TModeleResultatsCalcul& x) { x.Fermer(); }); };
  SetClientHeight(hautBoutons + 25 + resultatsMarge);
  Afficher();
}

void TFicheResultatCalcul::Afficher() {
  if (Corps == nullptr) return;
  TModeleResultatsCalcul& m = ModeleFenetre;
  SetCaption(resultatsTexte(m.Titre));
  LabelNomFicBaseZoK->SetCaption(resultatsTexte(m.LabelNomFicBaseZoK));
  FichierEnCours->SetCaption(resultatsTexte(m.FichierEnCours));
  LabelNomFicBaseZoK->SetCouleurPolice(m.CouleurFichiers);
  FichierEnCours->SetCouleurPolice(m.CouleurFichiers);
  EditNomFicRes->setText(resultatsTexte(m.EditNomFicRes));
  for (std::size_t i = 0; i < LabelsCriteres.size(); ++i) {
    LabelsCriteres[i]->SetCaption(resultatsTexte(m.LabelsCriteres[i]));
    LabelsCriteres[i]->setVisible(m.LabelsCriteresVisibles && i != 3);
  }
  LancerCalcul->SetEnabled(m.LancerCalculActif);
  Sauvegarder1->setEnabled(m.SauvegarderActif);
  Sauvegardersous1->setEnabled(m.SauvegarderSousActif);
  Sauvegarderlaselection1->setEnabled(m.SauvegarderSelectionActif);
  Editer1->menuAction()->setEnabled(m.EditerActif);
  Imprimer1->menuAction()->setEnabled(m.ImprimerActif);

  Lignes = m.Lignes();
  const int haut = GrilleResultats->GetLigneHaut();
  GrilleResultats->InitialiserLignes(static_cast<int>(Lignes.size()), 0, 0);
  if (haut < GrilleResultats->RowCount()) GrilleResultats->SetLigneHaut(haut);
  EcrireSelection();
  const TTableResultats& table = EtatResultatsCalcul(Contexte).Table;
  GrilleResultats->SetColonneTri(1, std::string(NomsClesTriResultats[table.Cle1()]));
  GrilleResultats->SetColonneTri(2, std::string(NomsClesTriResultats[table.Cle2()]));
  GrilleResultats->LibelleExtraction.SetCaption(QString::number(m.Compteur));
  GrilleResultats->LibelleSelection.SetCaption(QString::number(m.CompteurSelection));
  GrilleResultats->LibelleSelection.SetVisible(m.CompteurSelection > 0);
  GrilleResultats->Invalidate();
  update();
}

void TFicheResultatCalcul::LireSelection() {
  if (EcritureSelection) return;
  std::vector<std::uint32_t> numeros;
  const int n = GrilleResultats->NombreLignesSelectionnees();
  for (int i = 1; i <= n; ++i) {
    const std::uint32_t ligne = GrilleResultats->LigneSelectionnee(i);
    if (ligne >= 1 && ligne <= Lignes.size()) numeros.push_back(Lignes[ligne - 1].Numero);
  }
  Transmettre([&](TModeleResultatsCalcul& x) { x.ChangerSelection(numeros); });
}

void TFicheResultatCalcul::EcrireSelection() {
  EcritureSelection = true;
  const TTableResultats& table = EtatResultatsCalcul(Contexte).Table;
  GrilleResultats->ViderSelection();
  for (std::size_t i = 0; i < Lignes.size(); ++i)
    if (table.EstSelectionne(Lignes[i].Numero)) GrilleResultats->SelectionnerLigne(static_cast<int>(i + 1));
  EcritureSelection = false;
}

void TFicheResultatCalcul::PeindreTitre(TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  TModeleResultatsCalcul& m = ModeleFenetre;
  const std::string nom = GrilleResultats->GetNomColonneAffichee(colonne + 1);
  std::size_t numero = 0;
  while (numero < m.Colonnes.size() && m.Colonnes[numero].Nom != nom) ++numero;
  if (numero == m.Colonnes.size()) return;
  p->save();
  p->fillRect(VersQRect(rect), VersQColor(liste->FixedColor()));
  p->setPen(VersQColor(liste->CouleurTexteFixe()));
  if (ligne == 0) {
    // The title crosses the lines between the group's cells: each cell paints its own part and
    // the line right of it, but the group's last.
    TRect bande = rect;
    bande.Right += 1;
    // The group title over its shown columns, drawn in each cell through the group's span.
    for (const TGroupeColonnes& g : m.Groupes) {
      const std::size_t rang = static_cast<std::size_t>(GrilleResultats->GetRangColonneAffichee(static_cast<int>(numero + 1)));
      if (rang < g.Debut || rang > g.Fin) continue;
      const int gauche = GrilleResultats->XColonneNommee(GrilleResultats->GetNomColonneAffichee(static_cast<int>(g.Debut)));
      const int dernier = GrilleResultats->XColonneNommee(GrilleResultats->GetNomColonneAffichee(static_cast<int>(g.Fin)));
      const int droite = dernier + GrilleResultats->GetLargeurColonneNommee(GrilleResultats->GetNomColonneAffichee(static_cast<int>(g.Fin)));
      const int decalage = rect.Left - GrilleResultats->XColonneNommee(nom);
      if (rang == g.Fin) bande.Right = rect.Right;
      p->setClipRect(VersQRect(bande));
      p->fillRect(VersQRect(bande), VersQColor(liste->FixedColor()));
      QFont f = p->font();
      f.setBold(true);
      p->setFont(f);
      p->drawText(QRect(gauche + decalage, rect.Top, droite - gauche, rect.Hauteur()), Qt::AlignCenter,
                  resultatsTexte(g.Titre));
    }
  } else {
    const TColonneResultats& c = m.Colonnes[numero];
    TRect zone = rect;
    zone.Left += 1;
    zone.Right -= 1;
    p->setBrush(VersQColor(liste->FixedColor()));
    DessinerTexteCentreMultiligne(*p, zone, resultatsTexte(c.SousTitre), true);
  }
  p->restore();
}

void TFicheResultatCalcul::PeindreCellule(TZoKCustomList* liste, std::size_t colonne, int ligne, TListZoKDrawState etat,
                                          TRect& rect) {
  QPainter* p = liste->Canevas();
  const std::size_t position = static_cast<std::size_t>(ligne - liste->FixedRows());
  if (p == nullptr || position >= Lignes.size()) return;
  const bool selectionnee = (etat & gdSelected) != 0;
  if (!selectionnee && position % 2 == 1) {
    p->fillRect(VersQRect(rect), VersQColor(resultatsFondAlterne));
    p->setBrush(VersQColor(resultatsFondAlterne));
  }
  DessinerTexteCellule(*p, rect, 4, 0, QString::number(Lignes[position].Valeurs[colonne]), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

void TFicheResultatCalcul::Imprimer(bool selection) {
  TZoKPrinter& imprimante = ImprimanteZoK();
  std::optional<TDocumentImprimeResultats> document;
  Transmettre([&](TModeleResultatsCalcul& x) {
    const TPageImpression page = PageImprimante(imprimante);
    document = selection ? x.ImprimerSelection(page) : std::optional<TDocumentImprimeResultats>(x.ImprimerFichier(page));
  });
  if (!document) return;
  try {
    ImprimerDocument(imprimante, *document);
  } catch (const EZoKPrinter& e) {
    // No printer, or one that refused the document: said, the window stays as it was.
    (void)AfficherMessageDonnees(&Contexte, e.what());
  }
}

bool TFicheResultatCalcul::PeutFermer() {
  // A close by the title or the system, not by the window's own buttons.
  if (!ModeleFenetre.Fermee) ModeleFenetre.QuandFermeture();
  return true;
}

void TFicheResultatCalcul::showEvent(QShowEvent* e) {
  TFenetreCalcul::showEvent(e);
  if (Montree) return;
  Montree = true;
  ModeleFenetre.Montrer();
  Afficher();
}

void TFicheResultatCalcul::resizeEvent(QResizeEvent* e) {
  TFenetreCalcul::resizeEvent(e);
  if (Corps != nullptr) Corps->setGeometry(contentsRect());
}

bool ExecuterFicheResultatCalcul(TApplicationClientServeur& application, TBVbsSkinData* skin) {
  return ExecuterFicheResultatCalcul(application, application.Contexte(), application.NumeroBasePrincipale(), skin);
}

bool ExecuterFicheResultatCalcul(TApplicationClientServeur& application, TContexteApplication& contexte,
                                 std::int32_t numeroBase, TBVbsSkinData* skin) {
  if (numeroBase < 0 || contexte.BaseExistante(numeroBase) == nullptr) return false;
  TApplicationResultatsProgramme services(contexte, numeroBase);
  bool relance = false;
  (void)ExecuterFenetreCalcul([&]() -> TFenetreCalcul* {
    TFicheResultatCalcul* f = TFicheResultatCalcul::Creer(contexte, numeroBase, services, skin);
    f->SurRelance = [&relance] { relance = true; };
    return f;
  });
  // Closed by the relaunch: the options are the chosen row's, the calculation window follows.
  if (relance) (void)ExecuterFicheCalcul(application, contexte, numeroBase, skin);
  return true;
}

}  // namespace brevanor
