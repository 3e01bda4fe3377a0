#include "ui/resources/FicheListeClasses.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include "kernel/Traduire.h"
#include "model/reference/FamillesAffichees.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/PeintresColonnes.h"
#include "ui/resources/PeintresListes.h"
#include "ui/resources/models/ColonnesListes.h"

namespace brevanor {

namespace {

constexpr TColor flcRouge = 0x0000FF, flcFuchsia = 0xFF00FF, flcCitron = 0x00FF00;
constexpr std::uint32_t flcCouleurSecondePartition = 0xFFFF80;
constexpr std::uint8_t flcGenreAffichageClasses = 3;

void flcImageCentree(QPainter& p, const char* nom, const TRect& r) {
  const QImage image = ImageParNom(nom);
  if (image.isNull()) return;
  const QImage i = image.width() > 16 || image.height() > 16
                       ? image.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                       : image;
  p.drawImage(r.Left + (r.Largeur() - i.width()) / 2, r.Top + (r.Hauteur() - i.height()) / 2, i);
}

// The in-place editor's exit in the handlers' bits: Escape, left by moving out.
std::uint32_t flcSortieEditeur() {
  const TContexteKit* k = ContexteKit();
  if (k == nullptr) return 0;
  std::uint32_t sortie = 0;
  if (k->FinSaisie & static_cast<std::uint8_t>(TMarqueFinSaisie::Annule)) sortie |= SortieEditeurEchap;
  if (k->FinSaisie & static_cast<std::uint8_t>(TMarqueFinSaisie::Quitte)) sortie |= SortieEditeurQuitte;
  return sortie;
}

// The handlers without an in-place editor, by column.
using TEditeurSansSaisie = TReponseCelluleClasse (*)(TContexteCommandesClasses&, const TCelluleClasse&);
TEditeurSansSaisie flcEditeurSansSaisie(std::int32_t colonne) {
  switch (colonne) {
    case ColClasseNiv: return &EditerNiveauClasse;
    case ColClasseDP: return &EditerDemiPensionClasse;
    case ColClasseMEF: return &EditerMEFClasse;
    case ColClasseCalendrier: return &BasculerCalendrierCelluleClasse;
    case ColClasseProfPrincipal: return &EditerProfPrincipalClasse;
    case ColClasseHS: return &BasculerHorsEnseignementPartie;
    case ColClasseMh:
    case ColClasseJEG:
    case ColClasseDJT:
    case ColClasseTravDemi: return &EditerContraintesClasse;
    case ColClasseEtablissement: return &EditerEtablissementClasse;
    default: return nullptr;
  }
}

int flcFormat(std::uint16_t alignement) {
  return alignement == AlignementCentre ? DT_CENTER : alignement == AlignementDroite ? DT_RIGHT : 0;
}

}  // namespace

void DessinerCelluleClasse(TZoKCustomList* liste, const TContenuListeClasses& contenu, std::uint32_t element,
                           std::int32_t colonne, TListZoKDrawState etat, TRect& rect) {
  if (liste == nullptr || liste->Canevas() == nullptr || element == 0) return;
  QPainter& p = *liste->Canevas();
  const TGenreListeClasses& g = contenu.Genre;
  const TLigneValeurClasse ligne = g.LigneValeur(element);
  if (ligne.Genre == LigneNiveau) {
    // The level's text across the row, each cell painting its part of it.
    const TRect premiere = liste->RectangleDeCellule(0, 0), derniere = liste->RectangleDeCellule(liste->ColCount() - 1, 0);
    const TRect cellule = rect;
    p.setBrush(VersQColor(TBVSkinListe::CouleurFondLigneSkin(liste, 1, 2)));
    p.fillRect(VersQRect(cellule), p.brush());
    QFont gras = p.font();
    gras.setBold(true);
    p.setFont(gras);
    TRect ligneEntiere = cellule;
    ligneEntiere.Left = premiere.Left;
    ligneEntiere.Right = derniere.Right;
    p.save();
    p.setClipRect(VersQRect(cellule));
    DessinerTexteCelluleSansFond(p, ligneEntiere, 3, 2, QString::fromStdString(ValeurColonneNiveau(ligne, ColClasseNiv).Texte), 0);
    p.restore();
    return;
  }
  const TValeurCelluleClasse v = ValeurColonneLigne(ligne, colonne);
  // A selected row keeps the selection's colour, so that the selection shows in a read-only
  // list too (its text is drawn in the selection's text colour).
  if (!g.Servir().ConsultationSeule() &&
      (v.NonModifiable || (g.Drapeaux & RL_LectureSeule) != 0 || !g.DansPeriode(element)))
    FondSkinCellule(liste, etat);
  DessinerTexteCellule(p, rect, 3, 2, QString::fromStdString(v.Texte), flcFormat(v.Alignement));
}

std::uint32_t TPeintresColonnesClassesBase::CouleurPartition(std::uint32_t partie) {
  return CouleurPartitionDeLaPartie(Base, partie);
}

std::string TPeintresColonnesClassesBase::NomTypeFamille() {
  return Base != nullptr && Base->Contexte() != nullptr
             ? NomFamilleAffichee(*Base->Contexte(), flcGenreAffichageClasses, Base->GetNumero())
             : std::string();
}

TPeintreCellule PeintreColonneClasse(const TCustomFicheListeClasses& fiche, std::int32_t colonne,
                                     IPeintresColonnesClasses* services) {
  const TCustomFicheListeClasses* f = &fiche;
  return [f, colonne, services](TZoKCustomList* liste, int, int rang, TListZoKDrawState etat, TRect& rect) {
    if (liste == nullptr || liste->Canevas() == nullptr) return;
    const std::uint32_t element = f->ElementDeLigne(rang);
    const TContenuListeClasses& contenu = f->Contenu();
    const TLigneValeurClasse ligne = contenu.Genre.LigneValeur(element);
    TPeintresColonnesClassesBase deLaBase(ligne.Base);
    IPeintresColonnesClasses& s = services != nullptr ? *services : deLaBase;
    QPainter& p = *liste->Canevas();
    const QFont police = p.font();
    const QPen crayon = p.pen();
    const bool classe = ligne.Genre == LigneClasse, partie = ligne.Genre == LignePartie;
    switch (colonne) {
      case ColClasseNom:
        if (classe && (contenu.Genre.Drapeaux & RL_GrasSiParties) && !contenu.Genre.Servir().AfficherPartiesDeClasse() &&
            !TAccesPartiesDeClasse::PartiesDeClasse(ligne.Base, ligne.Classe).empty()) {
          QFont gras = police;
          gras.setBold(true);
          p.setFont(gras);
        }
        DessinerCelluleClasse(liste, contenu, element, colonne, etat, rect);
        if (partie) {
          const TColor couleur = s.CouleurPartition(ligne.Partie) == flcCouleurSecondePartition ? flcFuchsia : flcCitron;
          p.fillRect(rect.Left + 10, rect.Top + 5, 5, 7, VersQColor(couleur));
        }
        break;
      case ColClasseHS:
        DessinerCelluleClasse(liste, contenu, element, colonne, etat, rect);
        if (TypePartieDeClasse a; partie && TAccesPartiesDeClasse::LireArticle(ligne.Base, ligne.Partie, a) &&
                                  a.HorsEnseignement != 0)
          flcImageCentree(p, "CocheCroixRouge", rect);
        break;
      case ColClasseTOP:
        if (classe && (etat & gdSelected) == 0 && contenu.Genre.Servir().TauxOccupation(ligne.Classe) > 100)
          p.setPen(VersQColor(flcRouge));
        DessinerCelluleClasse(liste, contenu, element, colonne, etat, rect);
        break;
      case ColClasseTravDemi:
        DessinerCelluleClasse(liste, contenu, element, colonne, etat, rect);
        if (classe && !ValeurColonneClasse(ligne, colonne).Vide) flcImageCentree(p, "CocheVerte", rect);
        break;
      case ColClassePublicationImp:
        if (ligne.Genre != LigneNiveau && !contenu.Genre.Servir().ConsultationSeule()) FondSkinCellule(liste, etat);
        DessinerCelluleClasse(liste, contenu, element, colonne, etat, rect);
        if (ligne.Genre != LigneNiveau && ValeurColonneLigne(ligne, colonne).Cle == 0)
          flcImageCentree(p, "ImprimanteRouge", rect);
        break;
      default: DessinerCelluleClasse(liste, contenu, element, colonne, etat, rect); break;
    }
    p.setFont(police);
    p.setPen(crayon);
  };
}

void DessinerTitreFamille(TZoKCustomList* liste, const std::string& nomTypeFamille, const TRect& rect) {
  if (liste == nullptr || liste->Canevas() == nullptr) return;
  QPainter& p = *liste->Canevas();
  const QFont avant = p.font();
  QFont gras = avant;
  gras.setBold(true);
  p.setFont(gras);
  DessinerTexteCellule(p, rect, 3, 2, QString(), 0);
  const QImage crayon = ImageParNom("crayon1Etat");
  p.drawImage(rect.Left + 2, rect.Top + (rect.Hauteur() - crayon.height()) / 2, crayon);
  TRect texte = rect;
  texte.Left += 17;
  const std::string nom = nomTypeFamille.empty() ? TraduireOuCle("WinAffFamilleFamille") : nomTypeFamille;
  DessinerTexteCelluleSansFond(p, texte, 0, 2, QString::fromStdString(nom), DT_CENTER);
  p.setFont(avant);
}

// ---- The window

TCustomFicheListeClasses::TCustomFicheListeClasses(TContexteListeClasses& contexte, QWidget* parent)
    : TCustomFicheListe(parent), Contexte(contexte), Controle(new TBVSkinListe(this)) {
  Controle->SetZoKOptions(AvecMultiSelec);
  Controle->SetFixedCols(0);
  Controle->SetFixedRows(1);
  Controle->SetRowCount(1);
  Controle->SurParseur = [this](QWidget*, const QString& texte) { return RechercherTexte(texte); };
  Controle->SurContinuerEdition = [this](QWidget*, const TListCoord& c, TypeToucheDeValidation t, TListCoord& o) {
    const TZoKStringList& l = *Controle->ListeInterne();
    if (EstLigneCreation(l, c.Y)) {
      TZoKCustomList::ReponseParDefaut(c, t, o);
      return;
    }
    o = {0, EcartProchaineCelluleVide(Contenu(), Controle->GetNomColonneAffichee(c.X + 1), PositionDeLigneGrille(l, c.Y))};
  };
  Controle->SurAccederHint = [this](QWidget*, int colonne, int ligne, std::string& nom, int&) {
    nom = Controle->GetNomColonneAffichee(colonne);
    return QString::fromStdString(TexteBulle(colonne, static_cast<std::uint32_t>(ligne)));
  };
}

std::string TCustomFicheListeClasses::TexteBulle(int colonne, std::uint32_t position) const {
  const std::string nom = Controle->GetNomColonneAffichee(colonne);
  TLigneCatalogueColonne ligne;
  if (ContextePeintres == nullptr ||
      !TrouverColonne(ContextePeintres->Catalogue(), ContextePeintres->ModeAffichageCourant(), ListeClasses, nom, ligne))
    return {};
  return TexteBulleCelluleClasse(Contenu(), nom, position);
}

void TCustomFicheListeClasses::Placer(const TInfosDisposition&, TRect& rectangle) {
  Controle->setGeometry(VersQRect(rectangle));
}

void TCustomFicheListeClasses::EnregistrerColonnes(std::span<const TColonneFicheListe> colonnes) {
  TEnregistrementColonnesFicheListe e;
  e.Identifiants = ColonnesClasses;
  e.PeintreCellule = [this](std::int32_t c) { return PeintreColonneClasse(*this, c, ServicesPeintres); };
  e.Edition = [this](std::int32_t c) { return EditeurColonne(c); };
  IContextePeintresListes* titres = ContextePeintres;
  IPeintresColonnesClasses* services = ServicesPeintres;
  TNetBase* base = Contenu().Genre.GetBase();
  e.PeintreTitre = [titres, services, base](TZoKCustomList* liste, int colonne, int rang, TListZoKDrawState, TRect& rect) {
    if (liste == nullptr || rang != 0) return;
    auto* chaines = dynamic_cast<TZoKStringList*>(liste);
    if (chaines != nullptr && chaines->GetNomColonneAffichee(colonne + 1) == ColonnesClasses[ColClasseFamille]) {
      TPeintresColonnesClassesBase deLaBase(base);
      DessinerTitreFamille(liste, (services != nullptr ? *services : deLaBase).NomTypeFamille(), rect);
      return;
    }
    if (titres != nullptr) DessinerTitreColonneClasses(*titres, liste, colonne, rang, rect);
  };
  EnregistrerColonnesFicheListe(*Controle, colonnes, e);
  CompterLignes();
}

void TCustomFicheListeClasses::ActiverEdition(TContexteCommandesClasses& commandes) {
  Commandes = &commandes;
  const bool creation = PeutAjouterClasse(Contenu());
  Controle->SetZoKOptions(AvecMultiSelec | AvecModification | (creation ? AvecCreation : 0));
  Controle->SetRowCount(3);  // above the fixed rows
  Controle->SetFixedRows(creation ? 2 : 1);
  CompterLignes();
}

TRappelEdition TCustomFicheListeClasses::EditeurColonne(std::int32_t colonne) {
  if (colonne == ColClasseFamille && EditeurFamille) return EditeurFamille;
  if (Commandes == nullptr) return {};
  const bool saisie = colonne == ColClasseNom || colonne == ColClasseEff || colonne == ColClasseEffSaisi ||
                      colonne == ColClasseInfos;
  if (!saisie && flcEditeurSansSaisie(colonne) == nullptr) return {};
  return [this, colonne](TZoKCustomList* l, int c, int r, bool& continuer, TypeToucheDeValidation& touche) {
    EditerCellule(colonne, l, c, r, continuer, touche);
  };
}

void TCustomFicheListeClasses::EditerCellule(std::int32_t colonne, TZoKCustomList* liste, int c, int r, bool& continuer,
                                             TypeToucheDeValidation& touche) {
  continuer = false;
  if (Commandes == nullptr || liste == nullptr) return;
  TContexteCommandesClasses& k = *Commandes;
  TCelluleClasse cellule;
  const bool creation = EstLigneCreation(*liste, r);
  cellule.Element = creation ? 0 : ElementDeLigne(r);
  cellule.EtatListe = creation ? EtatListeNouvelElement : 0;
  TReponseCelluleClasse reponse;
  if (const TEditeurSansSaisie editeur = flcEditeurSansSaisie(colonne)) {
    reponse = editeur(k, cellule);
  } else {
    std::string initial;
    if (!TexteInitialCelluleClasse(k, cellule, colonne, initial)) return;
    QString texte = QString::fromStdString(initial);
    const bool nombre = colonne == ColClasseEff || colonne == ColClasseEffSaisi;
    const bool accepte =
        nombre ? EditerNombreDansRectangle(liste, 0, liste->RectangleDeCellule(c, r), QStringLiteral("###"), false, true,
                                           false, ToucheRetourOuTabulation, touche, texte, false)
               : EditerCelluleTexte(liste, 0, c, r, colonne == ColClasseNom ? LongueurSaisieNomClasse : LongueurSaisieInfosClasse,
                                    true, false, ToucheRetourOuTabulation, touche, texte);
    if (!accepte) return;
    cellule.Sortie = flcSortieEditeur();
    const std::string saisi = texte.toStdString();
    reponse = nombre ? ValiderEffectifClasse(k, cellule, saisi)
              : colonne == ColClasseNom ? ValiderNomClasse(k, cellule, saisi)
                                        : ValiderInfosClasse(k, cellule, saisi);
  }
  continuer = !reponse.Refusee && reponse.Suite;
  CompterLignes();
  Controle->Invalidate();
}

void TCustomFicheListeClasses::CompterLignes() {
  Controle->SetRowCount(Controle->FixedRows() + static_cast<int>(Contenu().Contenu.NombreLignes()));
}

void TCustomFicheListeClasses::Remplir(std::uint16_t drapeaux) {
  RemplirListeClasses(Contenu(), Contenu().Contenu.CritereTri == 0 ? ColonneTriNomClasses : Contenu().Contenu.CritereTri,
                      drapeaux);
  CompterLignes();
  Controle->Invalidate();
}

void TCustomFicheListeClasses::ChangerCritereTri(std::uint8_t colonne) {
  ChangerCritereTriClasses(Contenu(), colonne);
  Contexte.Reglages.ReTriClassesAFaire = 0;
  Controle->Invalidate();
}

std::uint32_t TCustomFicheListeClasses::ElementDeLigne(int ligne) const {
  return ElementALaPosition(Contenu(), PositionDeLigneGrille(*Controle->ListeInterne(), ligne));
}

int TCustomFicheListeClasses::LigneDElement(std::uint32_t element) const {
  return LigneGrilleDePosition(*Controle->ListeInterne(), Contenu().Contenu.PositionDeRessource(element));
}

TValeurCelluleClasse TCustomFicheListeClasses::ValeurCellule(int colonne, int ligne) const {
  const std::int32_t numero = NumeroColonneClasse(Controle->GetNomColonneAffichee(colonne + 1));
  if (numero < 0) {
    TValeurCelluleClasse v;
    v.Vide = true;
    return v;
  }
  return ValeurColonneALaPosition(Contenu(), PositionDeLigneGrille(*Controle->ListeInterne(), ligne), numero);
}

void TCustomFicheListeClasses::LireSelection(TypeTableauIndices& elements) {
  std::vector<std::uint32_t> positions;
  for (int i = 1; i <= Controle->NombreLignesSelectionnees(); ++i)
    positions.push_back(PositionSelectionnee(*Controle->ListeInterne(), i));
  elements.Liberer();
  for (std::uint32_t e : ElementsSelectionnesClasses(Contenu(), positions, (Controle->ZoKOptions() & AvecMultiSelec) != 0))
    elements.Ajouter(e);
}

void TCustomFicheListeClasses::AppliquerSelection(const TypeTableauIndices& elements) {
  Controle->ViderSelection();
  const std::span<const std::uint32_t> n(elements.Elements(), elements.Nombre());
  for (const std::uint32_t position : PositionsElementsClasses(Contenu(), n))
    SelectionnerPosition(*Controle->ListeInterne(), position);
  Controle->Invalidate();
}

bool TCustomFicheListeClasses::RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                                 std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
  return RessourceDeLigneClasse(Contenu(), element, numero, genre, secondNumero, secondGenre);
}

void TCustomFicheListeClasses::Actualiser(std::uint8_t) {
  NettoyerContenuClasses(Contenu());
  CompterLignes();
  Controle->Invalidate();
}

bool TCustomFicheListeClasses::Compter(TComptesListeClasses& comptes) {
  TAffichageApp* a = Affichage();
  if (!Contenu().Contenu.Existe() || (Composition() != nullptr && (a == nullptr || a->Genre != flcGenreAffichageClasses)))
    return false;
  comptes = CompteursClasses(Contenu(), static_cast<std::uint32_t>(Controle->NombreLignesSelectionnees()));
  return true;
}

int TCustomFicheListeClasses::ElementsAffiches(TypeTableauIndices& elements) {
  TCustomFicheListe::ElementsAffiches(elements);
  for (const std::uint32_t c : ClassesAffichees(Contenu())) elements.AjouterALaFin(c);
  return static_cast<int>(elements.Nombre());
}

int TCustomFicheListeClasses::TousLesElements(TypeTableauIndices& elements) {
  TCustomFicheListe::TousLesElements(elements);
  for (const std::uint32_t c : ToutesLesClasses(Contenu())) elements.AjouterALaFin(c);
  return static_cast<int>(elements.Nombre());
}

int TCustomFicheListeClasses::RechercherTexte(const QString& texte) {
  return static_cast<int>(PositionTexteListeClasses(Contenu(), texte.toStdString()));
}

TFicheListeClasses::TFicheListeClasses(TContexteListeClasses& contexte, QWidget* parent)
    : TCustomFicheListeClasses(contexte, parent) {}

}  // namespace brevanor
