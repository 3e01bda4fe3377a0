#include "forecast/distribution/FicheRepartitionEquipePedagogique.h"

#include <QPainter>
#include <algorithm>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/models/GenresAffichage.h"

namespace brevanor {

namespace {

constexpr int fepMarge = 3, fepDecalage = 2, fepTitre = 20;
constexpr TColor fepPartagee = 0x00C8E0F0, fepSeule = 0x00E4ECEC, fepEntete = 0x00805020;
constexpr std::pair<const char*, int> fepColonnes[NombreColonnesEquipePedagogique] = {
    {"FicAffRepartitionEquipePedagogiqueMatiere", 120},
    {"FicAffRepartitionEquipePedagogiqueME", 50},
    {"FicAffRepartitionEquipePedagogiqueEnseignant", 150},
    {"FicAffRepartitionEquipePedagogiqueDiscipline", 80},
    {"FicAffRepartitionEquipePedagogiqueHeures", 60}};

}  // namespace

TFicheRepartitionEquipePedagogique::TFicheRepartitionEquipePedagogique(TContexteApplication& contexte,
                                                                       std::int32_t numeroBase, QWidget* parent)
    : TFormAffichageZOK(parent),
      PanelRepartitionEquipePedagogique(new TBVSkinPanel(this)),
      PanelTitreListeEquipePedagogique(new TBVSkinPanelTitre(PanelRepartitionEquipePedagogique)),
      ListeInfosClasse(new TBVSkinListe(PanelRepartitionEquipePedagogique)),
      PanelTotal(new TBVLabel(PanelRepartitionEquipePedagogique)),
      ModeleFiche(std::make_unique<TModeleRepartitionEquipePedagogique>(contexte, numeroBase)),
      NumeroBase(numeroBase) {
  resize(600, 400);
  PanelRepartitionEquipePedagogique->BevelOuter = bvNone;
  PanelTitreListeEquipePedagogique->SetTypeTitre(TT_Principal);
  PanelTotal->setAlignment(Qt::AlignCenter);
  PanelTotal->hide();
  TBVSkinListe& l = *ListeInfosClasse;
  l.SetFixedRows(1);
  l.SetNombreTris(1);
  if (TZoKStringList* interne = l.ListeInterne()) interne->SetDefaultRowHeight(17);
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  for (std::size_t c = 0; c < NombreColonnesEquipePedagogique; ++c)
    l.AjouterColonne(
        std::to_string(c + 1), fepColonnes[c].second, {}, {},
        [this, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { Peindre(c, r, rect); }, {},
        [this, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
          if (r != 0 || ListeInfosClasse->Canevas() == nullptr) return;
          QPainter& p = *ListeInfosClasse->Canevas();
          QFont f = p.font();
          f.setBold(true);
          p.setFont(f);
          DessinerTexteCellule(p, rect, fepMarge, fepDecalage, QString::fromStdString(TraduireOuCle(fepColonnes[c].first)),
                               DT_CENTER);
        });
  l.SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    const std::string nom = ListeInfosClasse->GetColonneTri(1);
    ModeleFiche->Trier(nom.empty() ? 1 : std::max(1, std::atoi(nom.c_str())));
    ListeInfosClasse->Invalidate();
  };
}

TFicheRepartitionEquipePedagogique::~TFicheRepartitionEquipePedagogique() = default;

QWidget* TFicheRepartitionEquipePedagogique::ControlePrincipal() { return PanelRepartitionEquipePedagogique; }

std::uint32_t TFicheRepartitionEquipePedagogique::ClasseSelectionnee(int& nombre) {
  nombre = 0;
  if (ContexteKit() == nullptr) return 0;
  const TypeInfosListe& infos = SelectionsParGenre()[GenreAffichageClasses];
  nombre = static_cast<int>(infos.Selection.Nombre());
  if (nombre != 1) return 0;
  std::uint32_t numero = infos.Selection.Elements()[0], second = 0;
  std::uint8_t genre = GenreClasse, secondGenre = 0;
  if (infos.RessourceDElement && !infos.RessourceDElement(infos.Selection.Elements()[0], numero, genre, second, secondGenre))
    return 0;
  return genre == GenreClasse ? numero : 0;
}

void TFicheRepartitionEquipePedagogique::Entrer() {
  Entre = true;
  PanelTotal->SetParentColor(false);
  PanelTotal->SetTransparent(false);
  PanelTotal->SetColor(fepEntete);
  PanelTotal->SetCouleurPolice(0x00FFFFFF);
  QFont gras = PanelTotal->font();
  gras.setBold(true);
  PanelTotal->setFont(gras);
  Rafraichir();
}

void TFicheRepartitionEquipePedagogique::Sortir() {
  Entre = false;
  ModeleFiche->Lignes.clear();
}

void TFicheRepartitionEquipePedagogique::Actualiser(std::uint8_t) { Rafraichir(); }

void TFicheRepartitionEquipePedagogique::GetTailleNecessaire(const TInfosDisposition&, QSize& taille) {
  // The list's columns at their designed widths, its borders and 2 pixels.
  int largeur = ListeInfosClasse->LargeurNecessaireHorsColonnes() + 2;
  for (const auto& [cle, w] : fepColonnes) largeur += w;
  taille.setWidth(largeur);
}

void TFicheRepartitionEquipePedagogique::Placer(const TInfosDisposition& disposition, QSize taille,
                                                const TRect& rectangle) {
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  Disposer();
}

void TFicheRepartitionEquipePedagogique::Rafraichir() {
  if (!Entre) return;
  PanelTotal->hide();
  int nombre = 0;
  const std::uint32_t classe = ClasseSelectionnee(nombre);
  TModeleRepartitionEquipePedagogique& m = *ModeleFiche;
  if (classe != 0 && m.Actualiser(classe)) {
    ListeInfosClasse->InitialiserLignes(static_cast<int>(m.Lignes.size()), 2, 0);
    PanelTotal->SetCaption(QString::fromStdString(m.TexteTotal));
    PanelTotal->show();
  }
  QString titre;
  Titre(classe != 0 ? QString::fromStdString(TAccesClasses::GetNom(ModeleFiche->Base(), classe)) : QString(), nombre,
        QString::fromStdString(TraduireOuCle("WinConstClassesMin")), titre);
  PanelTitreListeEquipePedagogique->SetCaption(titre);
  Disposer();
  ListeInfosClasse->Invalidate();
}

void TFicheRepartitionEquipePedagogique::Disposer() {
  const int largeur = PanelRepartitionEquipePedagogique->width(), hauteur = PanelRepartitionEquipePedagogique->height();
  PanelTitreListeEquipePedagogique->setGeometry(0, 0, largeur, fepTitre);
  // The list 6 pixels under the title, 34 pixels left at the bottom for the total.
  const int hListe = std::max(0, hauteur - fepTitre - 6 - 34);
  ListeInfosClasse->setGeometry(0, fepTitre + 6, largeur, hListe);
  PanelTotal->setGeometry(std::max(0, largeur - 90), fepTitre + 6 + hListe + 5, 90, 24);
  // Columns "1", "3" and "4" widened equally to fill the list.
  int somme = 0;
  for (const auto& [cle, w] : fepColonnes) somme += w;
  const int libre = std::max(0, largeur - ListeInfosClasse->LargeurNecessaireHorsColonnes() - somme) / 3;
  for (std::size_t c = 0; c < NombreColonnesEquipePedagogique; ++c)
    ListeInfosClasse->SetLargeurColonneNommee(std::to_string(c + 1),
                                              fepColonnes[c].second + (c == 0 || c == 2 || c == 3 ? libre : 0));
}

void TFicheRepartitionEquipePedagogique::Peindre(std::size_t colonne, int ligne, TRect& rect) {
  TBVSkinListe& l = *ListeInfosClasse;
  const int rang = ligne - l.FixedRows();
  const auto& lignes = ModeleFiche->Lignes;
  if (rang < 0 || rang >= static_cast<int>(lignes.size()) || l.Canevas() == nullptr) return;
  const TLigneEquipePedagogique& r = lignes[static_cast<std::size_t>(rang)];
  QPainter& p = *l.Canevas();
  p.save();
  // The subject and its mode on the shared-subject colour or the other one.
  if (colonne <= 1) p.fillRect(VersQRect(rect), VersQColor(r.MatierePartagee ? fepPartagee : fepSeule));
  QFont f = p.font();
  f.setBold(colonne == 0 || (colonne == 1 && !r.MatierePartagee) || (colonne == 4 && r.Service == 0));
  p.setFont(f);
  p.setPen(Qt::black);
  const bool vide = r.Service == 0 && (colonne == 2 || colonne == 3);
  DessinerTexteCelluleSansFond(p, rect, fepMarge, fepDecalage,
                               vide ? QString() : QString::fromStdString(r.Textes[colonne]),
                               colonne == 4 ? static_cast<int>(DT_RIGHT) : colonne == 1 ? static_cast<int>(DT_CENTER) : 0);
  p.restore();
}

}  // namespace brevanor
