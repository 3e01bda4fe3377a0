#include "ui/displays/FicheContraintesClasses.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <memory>

#include "core/objects/Traduction.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "model/orders/TableGenre.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/coursedialogs/models/SelectionDialogue.h"
#include "ui/displays/SaisieRapideContraintes.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/SaisiesStd.h"

namespace brevanor {

namespace {

constexpr int fccMarge = 3;
// The fixed rows: group titles, sub-titles, pencils and the creation row outside consultation.
constexpr int fccLignePinceau = 2, fccLigneCreation = 3;
constexpr const char* fccColonnes[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
constexpr const char* fccAides[] = {"",
                                    "",
                                    "FicAffContrainteClasseIncompatibilite1",
                                    "FicAffContrainteClasseIncompatibilite2",
                                    "FicAffContrainteClasseIncompatibilite3",
                                    "FicAffContrainteClasseSuccInterdites",
                                    "FicAffContrainteClasseMaxheureDemieJournee",
                                    "FicAffContrainteClasseMaxheureJournee"};
constexpr int fccLargeursDeclarees[] = {20, 80, 80, 80, 80, 80, 80, 80};

QString fccTexte(const char* cle) { return QString::fromStdString(TexteTraduit(cle)); }

// A text drawn within the cell only, laid out over a wider rectangle (merged title cells).
void fccTexteEtendu(QPainter& p, const TRect& cellule, const TRect& etendu, const QString& texte, int format) {
  p.save();
  p.setClipRect(VersQRect(cellule), Qt::IntersectClip);
  DessinerTexteCelluleSansFond(p, etendu, fccMarge, 0, texte, format);
  p.restore();
}

void fccImageCentree(QPainter& p, const TRect& r, const QImage* image) {
  if (image == nullptr || image->isNull() || image->width() <= 2) return;
  p.drawImage(r.Left + (r.Largeur() - image->width()) / 2, r.Top + (r.Hauteur() - image->height()) / 2, *image);
}

}  // namespace

TFicheAffContrainteClasse::TFicheAffContrainteClasse(TEtatContraintesClasses& etat,
                                                     IContexteContraintesClasses& contexte, QWidget* parent)
    : TFormAffichageZOK(parent), Etat(etat), Contexte(contexte) {
  FormCreate();
}

TFicheAffContrainteClasse::~TFicheAffContrainteClasse() = default;

void TFicheAffContrainteClasse::FormCreate() {
  setObjectName("FicheAffContrainteClasse");
  resize(620, 400);
  Consultation = Contexte.ModeConsultation();
  Crayon = ImageParNom("crayon1Etat");
  CroixRouge = ChargerImageRessource(TClasseGraphique::Png, "CocheCroixRouge");
  CroixGrise = ChargerImageRessource(TClasseGraphique::Png, "CocheCroixGrise");
  const auto panneau = [](QWidget* parent, const char* nom) {
    auto* p = new TZoKPanel(parent);
    p->setObjectName(nom);
    p->SetBevelOuter(bvNone);
    return p;
  };
  PanelContrainteClasse = panneau(this, "PanelContrainteClasse");
  PanelMessageContraintes = panneau(PanelContrainteClasse, "PanelMessageContraintes");
  PanelMessageContraintes->Caption = fccTexte("FicAffContrainteClasseMessageContraintes");
  PanelFenetreContraintesClasse = panneau(PanelContrainteClasse, "PanelFenetreContraintesClasse");
  TitreContrainteClasse = new TBVSkinPanelTitre(PanelFenetreContraintesClasse);
  TitreContrainteClasse->setObjectName("TitreContrainteClasse");
  TitreContrainteClasse->SetTypeTitre(TT_Principal);
  TitreContrainteClasse->SetIdentifiantAide("MFicheContraintesMatieres");
  TitreContrainteClasse->SetCaption(" " + fccTexte("FicAffContrainteClasseTitreListe"));
  CBAfficherUniquement = new TBVSkinCheckBox(TitreContrainteClasse);
  CBAfficherUniquement->setObjectName("CBAfficherUniquement");
  CBAfficherUniquement->SetCaption(fccTexte("FicAffContrainteClasseAfficherMatieresDeLaClasse"));
  CBAfficherUniquement->SetChecked(Etat.AfficherUniquement);
  CBAfficherUniquement->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { CBAfficherUniquementClick(); }); };
  PanelListeContraintesClasse = panneau(PanelFenetreContraintesClasse, "PanelListeContraintesClasse");
  ListeContraintesClasse = new TBVSkinListe(PanelListeContraintesClasse);
  ListeContraintesClasse->setObjectName("ListeContraintesClasse");
  TBVSkinListe* l = ListeContraintesClasse;
  l->OnMouseDown = [this](QWidget*, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    if (b != Qt::LeftButton || (m & (Qt::ShiftModifier | Qt::ControlModifier)) != 0) return;
    ProtegerGestionnaire([&] { ListeContraintesClasseMouseDown(x, y); });
  };
  l->SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    ProtegerGestionnaire([this] { ListeContraintesClasseSurTrierColonnes(); });
  };
  PreparerColonnes();
  // The application's dialogs.
  ChoisirMaximum = [this](std::uint8_t genre, int courant, const TRect& cellule) {
    const QPoint haut = ListeContraintesClasse->ListeInterne()->mapToGlobal(QPoint(cellule.Left, cellule.Top));
    const TRect ecran{haut.x(), haut.y(), haut.x() + cellule.Largeur(), haut.y() + cellule.Hauteur()};
    return TSaisie().Choisir(QString::fromStdString(TitreMaximumHoraire(genre)), 1, PasParJour() - 1, courant, -1,
                             ecran, fccTexte("WinConstAucune"));
  };
  SaisieRapide = [](std::uint8_t genre, bool& affecter, bool& selection) {
    return OuvrirSaisieRapideContrainteClasse(genre, affecter, selection);
  };
  SaisieRapideMaximum = [this](std::uint8_t genre, int& valeur, bool& selection) {
    return ChoisirMaximumHoraireColonne(Contexte.Base(), genre, valeur, selection);
  };
  ChoisirMatiere = [this](int numero, const TRect& ancre) -> std::uint32_t {
    TNetBase* base = Contexte.Base();
    TSessionSelection session;
    TSourceSelectionBase source(base);
    std::unique_ptr<TFicheSelection> f(TFicheSelection::Creer(session, source));
    f->hide();
    f->Preparer(SelectionMatieres, 0, false, false, false);
    f->SetCaption(fccTexte(numero == 1 ? "FicAffContrainteClasseMatiereEsp1" : "FicAffContrainteClasseMatiereEsp2"));
    if (f->BoutonAnnuler != nullptr) f->BoutonAnnuler->SetCaption(fccTexte("FicAffContrainteClasseBoutonFermer"));
    if (f->ListeSelection != nullptr) {
      std::vector<TFicheSelection::TColonneElements> colonnes;
      if (Contexte.GestionCodeMatiere())
        colonnes.push_back({"1", 68, [base](std::uint8_t, std::uint32_t m) { return " " + TMatiere::GetCode(base, m); }});
      colonnes.push_back({"2", 108, [base](std::uint8_t, std::uint32_t m) { return " " + TMatiere::LibelleDe(base, m); }});
      f->RemplacerColonnes(colonnes);
      f->ListeSelection->SetZoKOptions(AvecModification);
      f->ListeSelection->ListeInterne()->SetOptions(f->ListeSelection->ListeInterne()->Options() | goHorzLine |
                                                    goFixedHorzLine);
    }
    if (f->Executer(ancre, f->NombreLignesListe(), {}, {}, false, 0) != 1 || f->ListeSelection == nullptr) return 0;
    if (f->ListeSelection->NombreLignesSelectionnees() < 1) return 0;
    if (!session.Liste.AllerALigne(f->ListeSelection->LigneSelectionnee(1)) || session.Liste.Courante() == nullptr)
      return 0;
    return session.Liste.Courante()->Numero;
  };
  ConfirmerSuppression = [] {
    return DemanderConfirmation(TexteTraduit("FicAffContrainteClasseSupprimerContrainte")) == mrYes;
  };
  PanelFenetreContraintesClasse->hide();
  Disposer();
}

void TFicheAffContrainteClasse::PreparerColonnes() {
  TBVSkinListe* l = ListeContraintesClasse;
  l->ViderSelection();
  l->SupprimerColonnes();
  TZoKOptions options = static_cast<TZoKOptions>(AvecMultiSelec | AvecModification);
  if (!Consultation) {
    options = static_cast<TZoKOptions>(options | AvecSuppression);
    l->SurRequeteSuppression = [this](QWidget*, TListCoord c) { return PaireDeLigne(c.Y) != nullptr; };
    l->SurSuppression = [this](QWidget*) { ProtegerGestionnaire([this] { ListeContraintesClasseSurSuppression(); }); };
    l->SurAccederInfoFantome = [this](QWidget*, int, int ligne) { return InfoFantome(ligne); };
  }
  l->SetZoKOptions(options);
  for (std::size_t i = 0; i < std::size(fccColonnes); ++i) {
    const std::string nom = fccColonnes[i];
    const auto peindre = [this, nom](TZoKCustomList* liste, int c, int r, TListZoKDrawState etat, TRect& rect) {
      Peindre(liste, nom, c, r, etat, rect);
    };
    l->AjouterColonne(nom, fccLargeursDeclarees[i], *fccAides[i] != '\0' ? TexteTraduit(fccAides[i]) : std::string(), {},
                      peindre, {}, peindre);
  }
  l->SetFixedRows(LignesFixes());
  l->SetColonneTri(1, "1");
}

int TFicheAffContrainteClasse::LignesFixes() const { return Consultation ? 2 : 4; }

int TFicheAffContrainteClasse::PasParJour() const { return PasParJourBase(Contexte.Base()); }

std::string TFicheAffContrainteClasse::ColonneTri() const {
  const std::string c = ListeContraintesClasse->GetColonneTri(1);
  return c.empty() ? "1" : c;
}

void TFicheAffContrainteClasse::Entrer() {
  Paires.Vider();
  Actualiser(0);
}

void TFicheAffContrainteClasse::Sortir() {
  Paires.Vider();
  MatiereEnAttente = 0;
}

void TFicheAffContrainteClasse::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  taille.setWidth(DimensionsContraintesClasses(disposition.NiveauLargeur, disposition.NiveauHauteur,
                                               Contexte.GrandesPolices())
                      .LargeurNecessaire);
}

void TFicheAffContrainteClasse::Actualiser(std::uint8_t) {
  // More than two selected elements: under the waiting window, closed at the end in every case.
  if (Contexte.NombreElementsSelectionnes(GenreAffichageClasses) > 2)
    Contexte.ExecuterAvecPatience([this] { Remplir(); });
  else
    Remplir();
}

void TFicheAffContrainteClasse::Remplir() {
  TNetBase* base = Contexte.Base();
  Classes.clear();
  const auto gardees = SauverSelection();
  Paires.Vider();
  const std::uint32_t n = Contexte.NombreElementsSelectionnes(GenreAffichageClasses);
  std::uint32_t derniere = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    std::uint8_t genre = 0;
    std::uint32_t numero = 0;
    if (!Contexte.RessourceElementAffichage(GenreAffichageClasses, i, genre, numero) || genre != GenreClasse) continue;
    if (std::find(Classes.begin(), Classes.end(), numero) != Classes.end()) continue;
    Classes.push_back(numero);
    derniere = numero;
    Paires.Remplir(base, numero, Etat.AfficherUniquement);
  }
  Paires.CalculerCles(base, ColonneTri(), PasParJour(), Classes);
  AjusterColonnes();
  Disposer();
  RemplirLignes();
  RestaurerSelection(gardees);
  const bool avecClasses = !Classes.empty();
  PanelMessageContraintes->setVisible(!avecClasses);
  PanelFenetreContraintesClasse->setVisible(avecClasses);
  if (avecClasses) {
    QString titre;
    Titre(QString::fromStdString(TLibellesRessources(base).LibelleRessource(GenreClasse, derniere, 2, 2)),
          static_cast<int>(Classes.size()), fccTexte("WinConstClassesMin"), titre);
    TitreContrainteClasse->SetCaption(titre);
    TitreContrainteClasseResize();
  }
  ListeContraintesClasse->Invalidate();
}

void TFicheAffContrainteClasse::AjusterColonnes() {
  Dimensions = DimensionsContraintesClasses(Disposition.NiveauLargeur, Disposition.NiveauHauteur, Contexte.GrandesPolices());
  TBVSkinListe* l = ListeContraintesClasse;
  QFont police = l->ListeInterne()->font();
  police.setPointSize(Dimensions.TaillePolice);
  l->ListeInterne()->setFont(police);
  for (const char* nom : fccColonnes) l->SetLargeurColonneNommee(nom, LargeurColonneContraintes(Dimensions, nom));
}

void TFicheAffContrainteClasse::RemplirLignes() {
  TBVSkinListe* l = ListeContraintesClasse;
  l->ViderSelection();
  l->InitialiserLignes(static_cast<int>(Paires.Nombre()), 2, 0);
  const int fixes = LignesFixes();
  // The sub-title row holds two lines: its titles ("par demi-journée") wrap in their narrow
  // columns.
  for (int r = 0; r < fixes; ++r) l->SetHauteurLigne(r, r == 1 ? 2 * Dimensions.HauteurLigne : Dimensions.HauteurLigne);
  for (std::size_t i = 0; i < Paires.Nombre(); ++i)
    l->SetHauteurLigne(fixes + static_cast<int>(i), HauteurLigneContraintes(Dimensions, *Paires.Ligne(i)));
}

std::vector<std::pair<std::int32_t, std::int32_t>> TFicheAffContrainteClasse::SauverSelection() const {
  std::vector<std::pair<std::int32_t, std::int32_t>> paires;
  for (const std::size_t rang : RangsSelectionnes())
    if (const TPaireContraintesClasse* p = Paires.Ligne(rang)) paires.emplace_back(p->A, p->B);
  return paires;
}

void TFicheAffContrainteClasse::RestaurerSelection(const std::vector<std::pair<std::int32_t, std::int32_t>>& paires) {
  for (const auto& [a, b] : paires)
    if (const int rang = Paires.Rang(a, b); rang >= 0) ListeContraintesClasse->SelectionnerLigne(rang + 1);
  ListeContraintesClasse->Invalidate();
}

std::vector<std::size_t> TFicheAffContrainteClasse::RangsSelectionnes() const {
  std::vector<std::size_t> rangs;
  const int n = ListeContraintesClasse->NombreLignesSelectionnees();
  for (int i = 1; i <= n; ++i) {
    const std::uint32_t ligne = ListeContraintesClasse->LigneSelectionnee(i);
    if (ligne >= 1 && ligne <= Paires.Nombre()) rangs.push_back(ligne - 1);
  }
  return rangs;
}

const TPaireContraintesClasse* TFicheAffContrainteClasse::PaireDeLigne(int ligne) const {
  const int rang = ligne - LignesFixes();
  return rang < 0 ? nullptr : Paires.Ligne(static_cast<std::size_t>(rang));
}

int TFicheAffContrainteClasse::LigneDeRang(std::size_t rang) const { return static_cast<int>(rang) + LignesFixes(); }

void TFicheAffContrainteClasse::CBAfficherUniquementClick() {
  Etat.AfficherUniquement = CBAfficherUniquement->Checked();
  Actualiser(1);
}

void TFicheAffContrainteClasse::TitreContrainteClasseResize() {
  const int x = TitreContrainteClasse->LargeurTitre() + 5;
  const int largeur = CBAfficherUniquement->fontMetrics().horizontalAdvance(CBAfficherUniquement->Caption()) + 24;
  const int hauteur = 17;
  CBAfficherUniquement->setGeometry(x, (TitreContrainteClasse->height() - hauteur) / 2, largeur, hauteur);
}

void TFicheAffContrainteClasse::ListeContraintesClasseMouseDown(int x, int y) {
  TBVSkinListe* l = ListeContraintesClasse;
  const TListCoord c = l->CelluleAuPoint(x, y, l->CalculerInfosDessin());
  if (c.X < 0 || c.Y < 0) return;
  const std::string nom = l->GetNomColonneAffichee(c.X + 1);
  const std::uint8_t genre = GenreDeColonneContraintes(nom);
  if (Consultation) return;
  if (c.Y == fccLignePinceau) {
    if (genre <= 5) SaisieRapideColonne(genre);
    return;
  }
  if (c.Y == fccLigneCreation) {
    if (nom == "1" || nom == "2") EditerCreation(nom == "1" ? 1 : 2);
    return;
  }
  if (PaireDeLigne(c.Y) == nullptr || genre > 5) return;
  const TRect r = l->RectangleDeCellule(c.X, c.Y);
  EditerCellule(genre, c.Y, y - r.Top);
}

void TFicheAffContrainteClasse::EditerCellule(std::uint8_t genre, int ligne, int y) {
  // Ignored while the creation row is being filled.
  if (EnCreation()) return;
  const TPaireContraintesClasse* p = PaireDeLigne(ligne);
  if (p == nullptr || Classes.empty()) return;
  TNetBase* base = Contexte.Base();
  const TPaireContraintesClasse paire = *p;
  if (genre <= IncompatibiliteSuccession) {
    const int hauteur = ListeContraintesClasse->HauteurLigne(ligne);
    BasculerCelluleContraintes(base, paire, genre, SensDuClicContraintes(paire, genre, y, hauteur), Classes);
  } else {
    const TEtatCelluleContraintes e = EtatCelluleContraintes(base, paire, genre, Sens1, Classes);
    if (!ChoisirMaximum) return;
    const TRect cellule = ListeContraintesClasse->RectangleDeCellule(
        ListeContraintesClasse->GetRangColonneNommee(fccColonnes[genre + 2]) - 1, ligne);
    const int v = ChoisirMaximum(genre, e.Maximum < 0 ? 0 : e.Maximum, cellule);
    if (v < 0) return;
    AffecterMaximumContraintes(base, paire, genre, static_cast<std::uint32_t>(v), Classes);
  }
  Contexte.ActualiserAffichageCourant();
}

void TFicheAffContrainteClasse::EditerCreation(int colonne) {
  if (!ChoisirMatiere || Classes.empty()) return;
  TBVSkinListe* l = ListeContraintesClasse;
  const TRect r = l->RectangleDeCellule(0, fccLigneCreation);
  const QPoint haut = l->ListeInterne()->mapToGlobal(QPoint(r.Right, r.Top));
  const TRect ancre{haut.x(), haut.y(), haut.x() + 1, haut.y() + r.Hauteur()};
  if (colonne == 1 || !EnCreation()) {
    const std::uint32_t m1 = ChoisirMatiere(1, ancre);
    MatiereEnAttente = m1;
    l->Invalidate();
    if (m1 == 0) return;
  }
  // Editing goes on with subject 2.
  const std::uint32_t m2 = ChoisirMatiere(2, ancre);
  const std::uint32_t m1 = MatiereEnAttente;
  MatiereEnAttente = 0;
  if (m2 == 0) {
    l->Invalidate();
    return;
  }
  TNetBase* base = Contexte.Base();
  if (CreerPaireContraintes(base, m1, m2, Classes) == 0) {
    l->Invalidate();
    return;
  }
  Contexte.ActualiserAffichageCourant();
  const int rang = Paires.RangDesMatieres(base, m1, m2);
  if (rang >= 0) {
    l->ViderSelection();
    l->SelectionnerLigne(rang + 1);
    l->Invalidate();
  }
}

// The row deleted is the first selected one.
void TFicheAffContrainteClasse::ListeContraintesClasseSurSuppression() {
  const std::vector<std::size_t> rangs = RangsSelectionnes();
  if (rangs.empty() || Consultation) return;
  if (ConfirmerSuppression && !ConfirmerSuppression()) return;
  // The first selected row.
  if (const TPaireContraintesClasse* p = Paires.Ligne(rangs.front())) {
    const TPaireContraintesClasse paire = *p;
    SupprimerPaireContraintes(Contexte.Base(), paire);
  }
  Actualiser(1);
}

QString TFicheAffContrainteClasse::InfoFantome(int ligne) const {
  const TPaireContraintesClasse* p = PaireDeLigne(ligne);
  if (p == nullptr) return {};
  TNetBase* base = Contexte.Base();
  return QString::fromStdString(TMatiere::LibelleDe(base, p->MatiereA) + " / " + TMatiere::LibelleDe(base, p->MatiereB));
}

void TFicheAffContrainteClasse::ListeContraintesClasseSurTrierColonnes() {
  const auto gardees = SauverSelection();
  Paires.CalculerCles(Contexte.Base(), ColonneTri(), PasParJour(), Classes);
  RemplirLignes();
  RestaurerSelection(gardees);
}

void TFicheAffContrainteClasse::SaisieRapideColonne(std::uint8_t genre) {
  if (Classes.empty()) return;
  TNetBase* base = Contexte.Base();
  bool selection = ListeContraintesClasse->NombreLignesSelectionnees() > 0;
  std::uint32_t c = 0;
  std::vector<std::size_t> tous(Paires.Nombre());
  for (std::size_t i = 0; i < tous.size(); ++i) tous[i] = i;
  if (genre <= IncompatibiliteSuccession) {
    bool affecter = !ColonneEntierementAffectee(base, Paires, genre, selection ? RangsSelectionnes() : tous, Classes);
    if (!SaisieRapide || !SaisieRapide(genre, affecter, selection)) return;
    c = affecter ? 1 : 0;
  } else if (genre <= 5) {
    int valeur = 0;
    if (!SaisieRapideMaximum || !SaisieRapideMaximum(genre, valeur, selection)) return;
    c = static_cast<std::uint32_t>(std::max(valeur, 0));
  } else {
    return;
  }
  AppliquerSaisieRapideContraintes(base, Paires, genre, c, selection ? RangsSelectionnes() : tous, Classes);
  Actualiser(0);
}

const QImage* TFicheAffContrainteClasse::ImageEtat(std::uint8_t etat) const {
  if (etat == 1) return &CroixGrise;
  if (etat == 2) return &CroixRouge;
  return nullptr;
}

void TFicheAffContrainteClasse::PeindreTitre(QPainter& p, TZoKCustomList* liste, const std::string& colonne, int c,
                                             int r, const TRect& rect) {
  const int fixes = LignesFixes();
  QFont gras = p.font();
  gras.setBold(true);
  p.setFont(gras);
  p.setPen(QColor(0, 0, 0));
  const int centre = DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX;
  // The fixed rows above the creation row, merged over the rows (and the columns of a group).
  const int derniere = Consultation ? fixes - 1 : fccLigneCreation - 1;
  const auto etendue = [&](int ligneDe, int ligneA, int colDe, int colA) {
    TRect e = liste->RectangleDeCellule(colDe, ligneDe);
    const TRect fin = liste->RectangleDeCellule(colA, ligneA);
    e.Right = fin.Right;
    e.Bottom = fin.Bottom;
    return e;
  };
  if (!Consultation && r == fccLigneCreation) {
    if (colonne != "1") return;
    if (EnCreation()) {
      p.fillRect(VersQRect(rect), Qt::white);
      QFont normal = p.font();
      normal.setBold(false);
      p.setFont(normal);
      DessinerTexteCelluleSansFond(p, rect, fccMarge, 0,
                                   QString::fromStdString(TMatiere::GetCode(Contexte.Base(), MatiereEnAttente)),
                                   DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    } else {
      p.setPen(QColor(0, 0, 128));
      fccTexteEtendu(p, rect, rect, fccTexte("FicAffContrainteClasseNouveau"), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    return;
  }
  const std::uint8_t genre = GenreDeColonneContraintes(colonne);
  if (colonne == "1" || colonne == "2") {
    fccTexteEtendu(p, rect, etendue(0, derniere, c, c),
                   fccTexte(colonne == "1" ? "FicAffContrainteClasseMatiere1" : "FicAffContrainteClasseMatiere2"), centre);
    return;
  }
  if (!Consultation && r == fccLignePinceau) {
    fccImageCentree(p, rect, &Crayon);
    return;
  }
  if (genre <= 2) {
    if (r == 0) {
      const int premiere = c - genre;
      fccTexteEtendu(p, rect, etendue(0, 0, premiere, premiere + 2), fccTexte("FicAffContrainteClasseIncompatibilite"),
                     centre);
    } else {
      static constexpr const char* sous[] = {"FicAffContrainteClasseDemiJ", "FicAffContrainteClasseJ",
                                             "FicAffContrainteClasse2J"};
      fccTexteEtendu(p, rect, rect, fccTexte(sous[genre]), centre);
    }
    return;
  }
  if (genre == 3) {
    fccTexteEtendu(p, rect, etendue(0, 1, c, c), fccTexte("FicAffContrainteClasseSI"), centre);
    return;
  }
  if (r == 0) {
    const int premiere = c - (genre - 4);
    fccTexteEtendu(p, rect, etendue(0, 0, premiere, premiere + 1), fccTexte("FicAffContrainteClasseMaxHoraire"), centre);
  } else {
    fccTexteEtendu(p, rect, rect, fccTexte(genre == 4 ? "FicAffContrainteClasseDemiJ" : "FicAffContrainteClasseJ"),
                   centre);
  }
}

void TFicheAffContrainteClasse::Peindre(TZoKCustomList* liste, const std::string& colonne, int c, int r,
                                        std::uint8_t etat, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  p->save();
  if (r < liste->FixedRows()) {
    PeindreTitre(*p, liste, colonne, c, r, rect);
    p->restore();
    return;
  }
  const TPaireContraintesClasse* paire = PaireDeLigne(r);
  if (paire == nullptr) {
    p->restore();
    return;
  }
  TNetBase* base = Contexte.Base();
  const bool selectionnee = (etat & gdSelected) != 0;
  if (selectionnee)
    p->fillRect(VersQRect(rect), VersQColor(liste->CouleurSelection()));
  else if (!Consultation) {
    const TBVSkinListe* skin = TBVSkinListe::SkinListeDeListe(liste);
    p->fillRect(VersQRect(rect), skin != nullptr && skin->EstSkinnee()
                                     ? VersQColor(TBVSkinListe::CouleurFondSkinListe(liste))
                                     : QColor(Qt::white));
  }
  const std::uint8_t genre = GenreDeColonneContraintes(colonne);
  const TColor texte = selectionnee ? TColor{0xFFFFFF} : TColor{0};
  const TColor gris = 0x808080;
  const int gauche = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  if (colonne == "1" || colonne == "2") {
    const bool grise = !selectionnee && EtatCelluleContraintes(base, *paire, GenreToutesContraintes, Sens1, Classes).Etat == 1;
    p->setPen(VersQColor(grise ? gris : texte));
    const std::uint32_t haut = colonne == "1" ? paire->MatiereA : paire->MatiereB;
    const std::uint32_t bas = colonne == "1" ? paire->MatiereB : paire->MatiereA;
    if (paire->A == paire->B) {
      DessinerTexteCelluleSansFond(*p, rect, fccMarge, 0, QString::fromStdString(TMatiere::LibelleDe(base, haut)), gauche);
    } else {
      const int milieu = rect.Top + rect.Hauteur() / 2;
      DessinerTexteCelluleSansFond(*p, TRect{rect.Left, rect.Top, rect.Right, milieu}, fccMarge, 0,
                                   QString::fromStdString(TMatiere::LibelleDe(base, haut)), gauche);
      DessinerTexteCelluleSansFond(*p, TRect{rect.Left, milieu, rect.Right, rect.Bottom}, fccMarge, 0,
                                   QString::fromStdString(TMatiere::LibelleDe(base, bas)), gauche);
    }
  } else if (genre <= IncompatibiliteSuccession) {
    p->setPen(VersQColor(liste->CouleurLignes()));
    if (genre == IncompatibiliteSuccession && paire->A != paire->B) {
      const int milieu = rect.Top + rect.Hauteur() / 2;
      p->drawLine(rect.Left, milieu, rect.Right - 1, milieu);
      fccImageCentree(*p, TRect{rect.Left, rect.Top, rect.Right, milieu},
                      ImageEtat(EtatCelluleContraintes(base, *paire, genre, Sens1, Classes).Etat));
      fccImageCentree(*p, TRect{rect.Left, milieu + 1, rect.Right, rect.Bottom},
                      ImageEtat(EtatCelluleContraintes(base, *paire, genre, Sens2, Classes).Etat));
    } else {
      fccImageCentree(*p, rect, ImageEtat(EtatCelluleContraintes(base, *paire, genre, Sens1, Classes).Etat));
    }
  } else if (genre <= 5) {
    const TEtatCelluleContraintes e = EtatCelluleContraintes(base, *paire, genre, Sens1, Classes);
    p->setPen(VersQColor(!selectionnee && e.Etat == 1 ? gris : texte));
    const int format = (e.Etat == 0 ? DT_CENTER : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    DessinerTexteCelluleSansFond(*p, rect, fccMarge, 0, QString::fromStdString(TexteMaximumContraintes(base, e)), format);
  }
  p->restore();
}

void TFicheAffContrainteClasse::Disposer() {
  PanelContrainteClasse->setGeometry(0, 0, width(), height());
  PanelMessageContraintes->setGeometry(0, 0, width(), height());
  // The list as wide as it needs, centred when narrower than the panel.
  int a = 0;
  for (const char* nom : fccColonnes) a += LargeurColonneContraintes(Dimensions, nom) + 1;
  a += TBVSkinListe::LargeurAscenseurListe() + 2 * TBVSkinListe::EpaisseurBordureListe() + 2;
  const int gauche = a < width() ? (width() - a) / 2 : 0;
  const int largeur = std::min(a, width());
  PanelFenetreContraintesClasse->setGeometry(gauche, 0, largeur, std::max(0, height() - 5));
  const int titre = 22;
  TitreContrainteClasse->setGeometry(0, 0, largeur, titre);
  PanelListeContraintesClasse->setGeometry(0, titre + 5, largeur, std::max(0, height() - 5 - titre - 8));
  ListeContraintesClasse->setGeometry(0, 0, largeur, std::max(0, PanelListeContraintesClasse->height() - 2));
  TitreContrainteClasseResize();
}

void TFicheAffContrainteClasse::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  Disposer();
}

}  // namespace brevanor
