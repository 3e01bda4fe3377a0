#include "meetings/ui/meetings/FicheListeRencontre.h"

#include <algorithm>
#include <QPainter>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "meetings/ui/councils/PeintresListesSessions.h"
#include "meetings/ui/meetings/FicheChoixSessionRencontre.h"
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"
#include "meetings/ui/meetings/FicheRencontre.h"
#include "meetings/ui/meetings/FramePrioriteRencontre.h"
#include "meetings/ui/meetings/FicheRencontresNonPlacees.h"
#include "model/meetings/Rencontres.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/meetings/SelectionRencontres.h"
#include "netbase/NetBase.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {
constexpr const char* flrcClasse = "TFicheListeRencontre";
constexpr const char* flrcClasseAffichage = "TFicheAffichageListeRencontre";
constexpr int flrcColonnes = 11;
constexpr int flrcHauteurLigne = 19;
constexpr int flrcHauteurChoix = 30;
QString flrcTexte(const std::string& t) { return QString::fromStdString(t); }
}  // namespace

TFicheListeRencontre::TFicheListeRencontre(TNetBase* base, IServicesRencontres* services, QWidget* parent,
                                           std::uint8_t genre)
    : TCustomFicheListe(parent),
      PanelListeRencontre(new TBVSkinPanel(this)),
      PanelTitreListeRencontre(new TBVSkinPanelTitre(PanelListeRencontre)),
      ListeRencontres(new TBVSkinListe(PanelListeRencontre)),
      PanelNonPlaces(new TBVSkinPanel(PanelListeRencontre)),
      Base(base) {
  if (services == nullptr) {
    ServicesKit = CreerServicesRencontresKit(base);
    services = ServicesKit.get();
  }
  ModeleListe = std::make_unique<TModeleListeRencontres>(base, services, genre);
  Commandes = std::make_unique<TEditionRencontres>(base, services);
  PanelNonPlaces->BevelOuter = bvNone;
  if (genre == GenreRencontres) ChoixSession = new TFicheChoixSessionRencontre(base, false, services, PanelListeRencontre);
  RencontresNonPlacees = std::make_unique<TFicheRencontresNonPlacees>(base, services);
  RencontresNonPlacees->SurHauteurPage = [this] { Disposer(); };
  resize(760, 480);
  PanelListeRencontre->BevelOuter = bvNone;
  PanelTitreListeRencontre->SetTypeTitre(TT_Principal);
  TBVSkinListe* l = ListeRencontres;
  l->SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l->SurAvancer = [](QWidget*, TListCoord) { return true; };
  l->SurAfficherInfos = [](QWidget*) {};
  l->SurRequeteCreation = [](QWidget*, TListCoord) { return false; };
  // The edit of a subject, length or wish cell is the commands' own; the list's is not done.
  l->SurRequeteModification = [this](QWidget*, TListCoord c) {
    EditerCellule(c);
    return false;
  };
  l->SurRequeteSuppression = [this](QWidget*, TListCoord) { return !ModeleListe->Servir().Consultation(); };
  if (TZoKStringList* interne = l->ListeInterne()) {
    interne->SetDefaultRowHeight(flrcHauteurLigne);
    // A right click on a title with a hint shows it in a bubble.
    interne->ShowZoKHint = true;
    interne->LibelleCreationCourt = flrcTexte(TraduireOuCle("FicListeRencontreNouveauCourt"));
    interne->LibelleCreationLong = flrcTexte(TraduireOuCle("FicListeRencontreNouveauLong"));
  }
  l->SurSelection = [this](QWidget*) { LignesSelectionnees(); };
  // A click on a column's title (either header row) sorts on that column, kept for the list's
  // genre.
  l->OnMouseDown = [this](QWidget*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    if (b != Qt::LeftButton || y < 0) return;
    const TListCoord c = ListeRencontres->CelluleAuPoint(x, y, ListeRencontres->CalculerInfosDessin());
    if (c.Y < 0 || c.Y >= ListeRencontres->FixedRows()) return;
    const std::string colonne = ListeRencontres->NomColonneEnX(x);
    if (colonne.empty()) return;
    ModeleListe->Trier(colonne);
    Actualiser(0);
  };
  l->SurSuppression = [this](QWidget*) {
    if (Commandes->Supprimer(SelectionRencontres(Base))) Actualiser(0);
  };
  // The rows dragged out carry the first selected meeting's teacher and guardians.
  l->SurAccederInfoFantome = [this](QWidget*, int, int) {
    return flrcTexte(TexteFantomeRencontre(Base, RencontresSelectionnees()));
  };
  l->SurAccederHint = [this](QWidget*, int, int ligne, std::string& colonne, int&) {
    const int rang = RangDeLigne(ligne);
    return rang < 0 ? QString() : flrcTexte(ModeleListe->Hint(static_cast<std::size_t>(rang), colonne));
  };
  PanelListeRencontre->hide();
}

TFicheListeRencontre::~TFicheListeRencontre() {
  // The page goes back to its window before the panels go.
  if (RencontresNonPlacees) {
    RencontresNonPlacees->SurHauteurPage = nullptr;
    RencontresNonPlacees->Heberger(nullptr);
  }
}

std::vector<std::uint32_t> TFicheListeRencontre::RencontresSelectionnees() const {
  std::vector<std::uint32_t> r;
  for (const std::size_t i : RangsSelectionnes()) r.push_back(ModeleListe->Ligne(i).Rencontre);
  return r;
}

std::vector<std::size_t> TFicheListeRencontre::RangsSelectionnes() const {
  // The list's selection holds its data rows from 1, whatever its header rows.
  std::vector<std::size_t> rangs;
  for (int i = 1; i <= ListeRencontres->NombreLignesSelectionnees(); ++i)
    if (const std::uint32_t d = ListeRencontres->LigneSelectionnee(i); d >= 1 && d <= ModeleListe->Nombre())
      rangs.push_back(d - 1);
  return rangs;
}

int TFicheListeRencontre::RangDeLigne(int ligne) const {
  const int rang = ligne - ListeRencontres->FixedRows();
  return rang >= 0 && rang < static_cast<int>(ModeleListe->Nombre()) ? rang : -1;
}

void TFicheListeRencontre::Installer(QWidget* hote, std::uint16_t options) {
  OptionsInstallees = options;
  PanelListeRencontre->hide();
  DefinirColonnes();
  if (hote != nullptr) {
    PanelListeRencontre->setParent(hote);
    PanelListeRencontre->setGeometry(0, 0, hote->width(), hote->height());
  }
  // The unplaced page only where the display asks for it (beside the meeting grid, whose
  // person it shows); the list alone has none.
  if (ModeleListe->GenreLignes() == GenreRencontres && (options & OptionListeNonPlacees) != 0)
    RencontresNonPlacees->Heberger(PanelNonPlaces);
  else
    RencontresNonPlacees->Heberger(nullptr);
  Actualiser(0);
  PanelListeRencontre->show();
  Disposer();
}

void TFicheListeRencontre::DefinirColonnes() {
  TBVSkinListe* l = ListeRencontres;
  // Several rows may be selected; outside consultation rows are dragged out to delete them,
  // and the cells of the list window and of the teachers' pages are edited.
  const std::uint8_t genre = ModeleListe->GenreLignes();
  TZoKOptions options = AvecMultiSelec;
  if (!ModeleListe->Servir().Consultation()) {
    options |= AvecSuppression;
    if (genre == GenreRencontres || genre == GenreProfesseursRencontre) options |= AvecModification;
  }
  l->SetZoKOptions(options);
  l->SetFixedRows(2);
  l->SupprimerColonnes();
  const TPeintreCellule titre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreTitre(c, r, rect);
  };
  const bool affichage = ModeleListe->GenreLignes() != GenreRencontres;
  std::vector<TLargeursNiveaux> largeurs;
  for (const TColonneListeConseils& c : ColonnesListeRencontres) {
    const char* nom = c.Nom;
    if (!ModeleListe->ColonneMontree(nom)) continue;
    const char* hint = CleHintColonneRencontre(nom, affichage);
    const int largeur = NiveauAffichage > 0 ? LargeurAffichageRencontres(nom, NiveauAffichage) : c.Largeur;
    l->AjouterColonne(nom, largeur, *hint != 0 ? TraduireOuCle(hint) : std::string(), {},
                      [this, nom](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
                        PeindreCellule(nom, r, rect);
                      },
                      {}, titre);
    l->SetColonneModifiable(nom, ModeleListe->ColonneModifiable(nom));
    largeurs.push_back(LargeursListeRencontres(nom));
  }
  // The list window's widths by level are its saved column settings' defaults.
  if (!affichage && Composition() != nullptr && Affichage() != nullptr && CatalogueColonnesListes() != nullptr)
    RedefinirTaillesColonnes(l, NumeroListeRencontres, largeurs);
}

void TFicheListeRencontre::PeindreTitre(int c, int r, TRect& rect) {
  TBVSkinListe* l = ListeRencontres;
  QPainter* p = l->ListeInterne() != nullptr ? l->ListeInterne()->Canevas() : nullptr;
  if (p == nullptr || r < 0 || r > 1) return;
  const std::string nom = l->GetNomColonneAffichee(c + 1);
  const TTitreRencontre t = TitreColonneRencontre(nom, r, ModeleListe->GenreLignes() != GenreRencontres);
  if (*t.Cle == 0) return;
  // The text is drawn over the joined cells.
  TRect joint = rect;
  if (t.Avant > 0 && c > 0) joint.Left -= l->XColonneNommee(nom) - l->XColonneNommee(l->GetNomColonneAffichee(c));
  if (t.Apres > 0) {
    const std::string suivante = l->GetNomColonneAffichee(c + 2);
    if (!suivante.empty())
      joint.Right += l->XColonneNommee(suivante) + l->GetLargeurColonneNommee(suivante) - l->XColonneNommee(nom) -
                     l->GetLargeurColonneNommee(nom);
  }
  if (t.DeuxRangees) {
    if (r == 0) joint.Bottom = l->RectangleDeCellule(0, 1).Bottom;
    else joint.Top = l->RectangleDeCellule(0, 0).Top;
  }
  // Each cell of a join paints the whole joined rectangle: the later one covers the grid
  // line between them.
  p->save();
  p->setClipRect(VersQRect(joint));
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  const int haut = std::max(0, (joint.Hauteur() - p->fontMetrics().height()) / 2);
  DessinerTexteCellule(*p, joint, 2, haut, flrcTexte(TraduireOuCle(t.Cle)), DT_CENTER);
  p->restore();
}

void TFicheListeRencontre::Placer(const TInfosDisposition& disposition, TRect& rectangle) {
  // The font and the widths of the layout's level, from the saved column settings.
  if (Composition() != nullptr && Affichage() != nullptr && CatalogueColonnesListes() != nullptr) {
    TRect colonnes = rectangle;
    AppliquerTaillePolice(ListeRencontres, NumeroListeRencontres, colonnes, disposition, nullptr);
  }
  PanelListeRencontre->setGeometry(VersQRect(rectangle));
  Disposer();
}

void TFicheListeRencontre::Disposer() {
  const int w = PanelListeRencontre->width(), h = PanelListeRencontre->height();
  int lw = std::max(0, w - 10);
  // A people's display: the list as wide as its columns, at most the panel's width.
  if (ModeleListe->GenreLignes() != GenreRencontres) lw = std::min(lw, ListeRencontres->LargeurNecessaire());
  const int hc = ChoixSession != nullptr ? flrcHauteurChoix : 0, ht = hc + 20;
  if (ChoixSession != nullptr) ChoixSession->setGeometry(5, 0, lw, hc);
  PanelTitreListeRencontre->setGeometry(5, hc, lw, 20);
  // The unplaced page under the list: its list's height and its title and buttons.
  const int hn = RencontresNonPlacees->Heberge() ? RencontresNonPlacees->HauteurPanneau() : 0;
  ListeRencontres->setGeometry(5, ht + 5, lw, std::max(0, h - ht - 10 - hn));
  PanelNonPlaces->setGeometry(5, std::max(0, h - hn), lw, hn);
  PanelNonPlaces->setVisible(hn > 0);
  if (RencontresNonPlacees->Heberge()) RencontresNonPlacees->Placer(lw, hn);
}

void TFicheListeRencontre::Actualiser(std::uint8_t) {
  if (ModeleListe->GenreLignes() == GenreRencontres) {
    // The whole session's list: filled under the waiting window, titled by the list's own
    // short or long name (a session that cannot be used is said instead).
    ExecuterAvecPatienceDonnees(Base != nullptr ? Base->Contexte() : nullptr,
                                TraduireOuCle("FicListeRencontreTraitementEnCours"), [this] { ModeleListe->Remplir(); });
    Titre = flrcTexte(TraduireOuCle("FicListeRencontreTitreCourt"));
    TitreSelection = flrcTexte(TraduireOuCle("FicListeRencontreTitreLong"));
    const std::string message = MessageAucuneSessionRencontre(Base);
    PanelTitreListeRencontre->SetCaption(message.empty() ? GetTitre(OptionsInstallees) : flrcTexte(message));
  } else {
    ModeleListe->Remplir();
    Titre = TitreSelection = flrcTexte(ModeleListe->Titre());
    PanelTitreListeRencontre->SetCaption(Titre);
  }
  if (ChoixSession != nullptr) ChoixSession->Montrer();
  TBVSkinListe& l = *ListeRencontres;
  l.InitialiserLignes(static_cast<int>(ModeleListe->Nombre()), 1, 0);
  l.ViderSelection();
  for (const std::size_t i : ModeleListe->LignesSelectionnees()) l.SelectionnerLigne(static_cast<int>(i) + 1);
  // The extraction counter: the rows out of the session's meetings to place.
  l.LibelleExtraction.Automatique = false;
  l.LibelleExtraction.SetCaption(flrcTexte(ModeleListe->CompteurExtraction()));
  l.Invalidate();
  if (RencontresNonPlacees->Heberge()) {
    RencontresNonPlacees->DefinirColonnes();
    Disposer();
  }
  if (SurActualise) SurActualise();
}

void TFicheListeRencontre::Detacher() {
  RencontresNonPlacees->Heberger(nullptr);
  PanelListeRencontre->hide();
  PanelListeRencontre->setParent(this);
}

void TFicheListeRencontre::LireSelection(TypeTableauIndices& selection) {
  // Only the meetings' own display has meetings for elements: the people's pages answer their
  // genre's selection through their people's lists.
  if (ModeleListe->GenreLignes() != GenreRencontres) return;
  selection.Reinitialiser();
  for (const std::uint32_t r : RencontresSelectionnees()) selection.AjouterALaFin(r);
}

void TFicheListeRencontre::AppliquerSelection(const TypeTableauIndices& selection) {
  if (ModeleListe->GenreLignes() != GenreRencontres) return;
  TBVSkinListe& l = *ListeRencontres;
  l.ViderSelection();
  for (std::size_t i = 0; i < ModeleListe->Nombre(); ++i)
    if (selection.Contient(ModeleListe->Ligne(i).Rencontre)) l.SelectionnerLigne(static_cast<int>(i) + 1);
  l.Invalidate();
}

bool TFicheListeRencontre::RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                             std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
  if (ModeleListe->GenreLignes() != GenreRencontres)
    return TCustomFicheListe::RessourceDElement(element, numero, genre, secondNumero, secondGenre);
  genre = secondGenre = GenreRencontres;
  bool listee = false;
  for (std::size_t i = 0; i < ModeleListe->Nombre() && !listee; ++i)
    listee = element != 0 && ModeleListe->Ligne(i).Rencontre == element;
  numero = secondNumero = listee ? element : 0;
  return listee;
}

TComptesListe TFicheListeRencontre::Compter() const {
  TNetGenre* table = TRencontre::Table(Base);
  return {table != nullptr ? table->NombreArticles() : 0, static_cast<std::uint32_t>(ModeleListe->Nombre()),
          static_cast<std::uint32_t>(ListeRencontres->NombreLignesSelectionnees())};
}

void TFicheListeRencontre::LignesSelectionnees() {
  const std::vector<std::size_t> lignes = RangsSelectionnes();
  ModeleListe->SelectionChangee(lignes);
  FicheRencontreProgramme().Reconstruire(Base, !lignes.empty());
}

void TFicheListeRencontre::ToutSelectionner() {
  std::vector<std::size_t> lignes(ModeleListe->Nombre());
  for (std::size_t i = 0; i < lignes.size(); ++i) lignes[i] = i;
  ModeleListe->SelectionChangee(lignes);
  Actualiser(0);
  FicheRencontreProgramme().Reconstruire(Base, !lignes.empty());
}

std::string NomColonneDeCellule(const TBVSkinListe& liste, TListCoord cellule) {
  return liste.GetNomColonneAffichee(cellule.X + 1);
}

void TFicheListeRencontre::EditerCellule(TListCoord cellule) {
  const int rang = RangDeLigne(cellule.Y);
  if (rang < 0 || ModeleListe->Servir().Consultation()) return;
  const std::vector<std::uint32_t> rencontre{ModeleListe->Ligne(static_cast<std::size_t>(rang)).Rencontre};
  const std::string colonne = NomColonneDeCellule(*ListeRencontres, cellule);
  if (!ModeleListe->ColonneModifiable(colonne)) return;
  bool fait = false;
  if (colonne == "ColMatiereRencontre")
    fait = Commandes->ModifierMatiere(rencontre, true);
  else if (colonne == "ColDureeRencontre")
    fait = EditerDuree(cellule, rencontre);
  else if (colonne == "ColPrioriteRencontre")
    // The wishes of every selected meeting, as the menu's command.
    fait = ModifierPrioriteRencontresParDialogue(Base, ModeleListe->Servir(), SelectionRencontres(Base));
  if (fait) Actualiser(0);
}

bool TFicheListeRencontre::EditerDuree(TListCoord cellule, const std::vector<std::uint32_t>& rencontre) {
  TZoKStringList* interne = ListeRencontres->ListeInterne();
  if (interne == nullptr) return false;
  QString texte = QString::number(ModeleListe->Ligne(static_cast<std::size_t>(RangDeLigne(cellule.Y))).Duree);
  TypeToucheDeValidation touche = tvAucune;
  // Digits only, three at most.
  if (!EditerNombreDansRectangle(interne, 0, ListeRencontres->RectangleDeCellule(cellule.X, cellule.Y),
                                 QStringLiteral("###"), false, true, false, ToucheRetour, touche, texte, false))
    return false;
  bool lu = false;
  const int duree = texte.trimmed().toInt(&lu);
  return lu && Commandes->ModifierDuree(rencontre, duree);
}

void TFicheListeRencontre::PeindreCellule(const char* colonne, int ligne, TRect& rect) {
  QPainter* p = ListeRencontres->ListeInterne() != nullptr ? ListeRencontres->ListeInterne()->Canevas() : nullptr;
  const int rang = RangDeLigne(ligne);
  const TColonneListeConseils* c = ColonneNommee(ColonnesListeRencontres, flrcColonnes, colonne);
  if (p == nullptr || rang < 0 || c == nullptr) return;
  const auto i = static_cast<std::size_t>(rang);
  if (const char* image = ModeleListe->Image(i, colonne)) {
    const std::string_view nom = colonne;
    // A wish without its picture among the program's images is shown by its colour.
    if (!RessourcePresente(image, TGenreRessource::Image) && (nom == "ColVoeuProfesseur" || nom == "ColVoeuEleve")) {
      const TypeLigneRencontre& l = ModeleListe->Ligne(i);
      p->fillRect(VersQRect(rect).adjusted(3, 3, -3, -3),
                  VersQColor(CouleurVoeuRencontre(nom == "ColVoeuEleve" ? l.VoeuEleve : l.VoeuProfesseur, false)));
    } else {
      DessinerImageCentree(ImageParNom(image), *p, rect);
    }
    return;
  }
  const QPen avant = p->pen();
  if (!ListeRencontres->ListeInterne()->LigneEstSelectionnee(rang + 1)) p->setPen(VersQColor(CouleurTexteEtatRencontre(ModeleListe->Ligne(i).Etat, ModeDaltonien())));
  const std::string texte = ModeleListe->Texte(i, colonne);
  if (std::string_view(colonne) == "ColDebutRencontre" &&
      ModeleListe->Ligne(i).Place >= static_cast<std::int32_t>(PlaceRencontreAucune))
    DessinerTexteCellule(*p, rect, 3, 2, flrcTexte(texte), DT_CENTER);
  else
    PeindreTexteListeSessions(ListeRencontres, *c, texte, rect);
  p->setPen(avant);
}

TFicheAffichageListeRencontre::TFicheAffichageListeRencontre(TNetBase* base, IServicesRencontres* services,
                                                             std::uint8_t genre, QWidget* parent)
    : TFormAffichageZOK(parent), Panneau(new TBVSkinPanel(this)), Base(base), Services(services), Genre(genre) {
  BtnAjouterRencontre = new TBVbsSkinButton(Panneau);
  LabelMessage = new TBVLabel(Panneau);
  LabelMessage->setAlignment(Qt::AlignCenter);
  LabelMessage->setWordWrap(true);
  LabelMessage->hide();
  if (Services == nullptr) {
    ServicesKit = CreerServicesRencontresKit(base);
    Services = ServicesKit.get();
  }
  BtnAjouterRencontre->SetCaption(flrcTexte(TraduireOuCle("FicAffDesideratasRencontreCreerNouvelle")));
  BtnAjouterRencontre->OnClick = [this](QWidget*) {
    if (ListeGenre == nullptr) return;
    const std::uint8_t g = ListeGenre->Modele().GenreLignes();
    if (TEditionRencontres(Base, Services).CreerNouvelleRencontre(g, Services->ElementsSelectionnesGenre(g)))
      Actualiser(0);
  };
  Panneau->BevelOuter = bvNone;
  Panneau->OnPreResize = [this] { Disposer(); };
  resize(760, 480);
}

QWidget* TFicheAffichageListeRencontre::ControlePrincipal() { return Panneau; }

TFicheAffichageListeRencontre::~TFicheAffichageListeRencontre() {
  if (ListeGenre) ListeGenre->Detacher();
}

void TFicheAffichageListeRencontre::Entrer() {
  const std::uint8_t genre = Genre != 0 ? Genre : Services->GenreAffichageCourant();
  if (ListeGenre == nullptr || ListeGenre->Modele().GenreLignes() != genre) {
    if (ListeGenre) ListeGenre->Detacher();
    ListeGenre = std::make_unique<TFicheListeRencontre>(Base, Services, nullptr, genre);
    ListeGenre->SurActualise = [this] { Afficher(); };
  }
  ListeGenre->NiveauAffichage = Niveau;
  ListeGenre->Installer(Panneau, 0);
  AppliquerNiveau();
  Afficher();
  Disposer();
  MasquerFicheRencontreProgramme();
}

void TFicheAffichageListeRencontre::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  taille.setWidth(LargeurPageRencontres(Genre != 0 ? Genre : Services->GenreAffichageCourant(), disposition.NiveauLargeur));
  Niveau = std::clamp<int>(disposition.NiveauLargeur, 1, 7);
  TaillePolice = disposition.TaillePolice;
  AppliquerNiveau();
}

void TFicheAffichageListeRencontre::AppliquerNiveau() {
  if (ListeGenre == nullptr || Niveau == 0) return;
  ListeGenre->NiveauAffichage = Niveau;
  TBVSkinListe* l = ListeGenre->ListeRencontres;
  for (QWidget* w : {static_cast<QWidget*>(l), static_cast<QWidget*>(l->ListeInterne())}) {
    if (w == nullptr) continue;
    QFont f = w->font();
    f.setPointSize(std::max(1, TaillePolice));
    w->setFont(f);
  }
  for (const TColonneListeConseils& c : ColonnesListeRencontres)
    if (l->NumeroColonne(c.Nom) > 0) l->SetLargeurColonneNommee(c.Nom, LargeurAffichageRencontres(c.Nom, Niveau));
  Disposer();
}

void TFicheAffichageListeRencontre::Sortir() {
  if (ListeGenre) ListeGenre->Detacher();
}

void TFicheAffichageListeRencontre::Actualiser(std::uint8_t option) {
  if (ListeGenre)
    ListeGenre->Actualiser(option);
  else
    Afficher();
}

void TFicheAffichageListeRencontre::Afficher() {
  Bouton();
  if (ListeGenre == nullptr) return;
  const std::uint8_t g = ListeGenre->Modele().GenreLignes();
  const std::vector<std::uint32_t> selection = Services->ElementsSelectionnesGenre(g);
  const std::uint8_t option = ContexteRencontres(Base).OptionResponsablesRencontre;
  // Nobody to list, or no session: the message alone.
  const bool vide = AucuneSessionRencontreUtilisable(Base) || PersonnesPageRencontres(Base, g, selection, option).empty();
  LabelMessage->SetCaption(flrcTexte(vide ? MessagePageRencontres(Base, g, selection, option) : std::string()));
  LabelMessage->setVisible(vide);
  ListeGenre->PanelListeRencontre->setVisible(!vide);
  BtnAjouterRencontre->setVisible(!vide);
  if (vide) return;
  const TTitrePageRencontres t = TitrePageRencontres(Base, g, selection, option);
  QString titre;
  TFormAffichageZOK::Titre(flrcTexte(t.Nom), t.Nombre, flrcTexte(t.Mot), titre);
  ListeGenre->PanelTitreListeRencontre->SetCaption(titre);
}

void TFicheAffichageListeRencontre::Bouton() {
  const std::uint8_t g = ListeGenre != nullptr ? ListeGenre->Modele().GenreLignes() : 0;
  BtnAjouterRencontre->setEnabled(g != 0 && !Services->Consultation() && !Services->ElementsSelectionnesGenre(g).empty());
}

void TFicheAffichageListeRencontre::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  // Not hosted: the panel fills the window.
  if (Panneau->parentWidget() == this) Panneau->setGeometry(0, 0, width(), height());
  Disposer();
}

void TFicheAffichageListeRencontre::Disposer() {
  if (ListeGenre == nullptr) return;
  // The button under the list, at its left.
  const int w = Panneau->width(), h = Panneau->height(), bw = 180;
  ListeGenre->PanelListeRencontre->setGeometry(0, 0, w, std::max(0, h - 32));
  ListeGenre->Disposer();
  BtnAjouterRencontre->setGeometry(ListeGenre->ListeRencontres->x(), std::max(0, h - 29), bw, 25);
  LabelMessage->setGeometry(0, 0, w, h);
  BtnAjouterRencontre->raise();
}

void EnregistrerFicheListeRencontre(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(flrcClasseAffichage, [base]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("rencontres des personnes sans base ouverte");
    return new TFicheAffichageListeRencontre(b);
  });
  EnregistrerClasseFiche(flrcClasse, [base]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("liste des rencontres sans base ouverte");
    return new TFicheListeRencontre(b);
  });
}

void RetirerFicheListeRencontre() {
  RetirerClasseFiche(flrcClasseAffichage);
  RetirerClasseFiche(flrcClasse);
  DetruireFicheRencontreProgramme();
}

}  // namespace brevanor
