#include "ui/grid/ContenuCartes.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "core/services/Qo.h"
#include "engine/models/SourcesModelesBase.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

namespace {

constexpr TColor lignesCarteRouge = 0x0000FF, lignesCarteBleu = 0xFF0000, lignesCarteArgent = 0xC0C0C0, lignesCarteBlanc = 0xFFFFFF;
// The class-councils work group.
constexpr const char* lignesCarteGroupeConseils = "CONS";
// The grid kind of a pupil's strip (its resource genre + 1).
constexpr std::uint8_t lignesCarteJourneeEleve = 6;

// The painter's font as the labels' measuring canvas; a cut text ends with "..." as the kit's
// labels do.
class TCanevasPeintreContenu : public ICanevasTexte {
 public:
  explicit TCanevasPeintreContenu(QPainter& peintre) : Peintre(peintre) {}
  std::int32_t LargeurTexte(std::string_view texte) override {
    return Peintre.fontMetrics().horizontalAdvance(QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
  }
  std::string AjusterTexte(std::string_view texte, std::int32_t largeur) override {
    const QFontMetrics mesure = Peintre.fontMetrics();
    QString t = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
    if (mesure.horizontalAdvance(t) <= largeur) return std::string(texte);
    const QString ellipse = QStringLiteral("...");
    while (!t.isEmpty() && mesure.horizontalAdvance(t + ellipse) > largeur) t.chop(1);
    return (t + ellipse).toStdString();
  }

 private:
  QPainter& Peintre;
};


TNetBase* lignesCarteBase() {
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx != nullptr ? ctx->Base : nullptr;
}

int lignesCarteContexteGrille(const TBlocShape& forme) {
  return forme.Bloc != nullptr ? forme.Bloc->GenreGrille() : ContexteGrilleEmploiDuTemps;
}

TypeDomaineHebdomadaire lignesCarteSemaines(const TBlocShape& forme) {
  return forme.Bloc != nullptr ? forme.Bloc->DomaineGrille() : TypeDomaineHebdomadaire::AnneeEntiere();
}

bool lignesCarteGroupeDesConseils(TContexteGrilles& ctx) {
  return ctx.GetShell().GroupeDeTravailCourant() == lignesCarteGroupeConseils;
}

std::vector<TChoixContenu> lignesCarteChoix(TContexteGrilles& ctx, std::uint8_t genreGrille) {
  std::vector<TChoixContenu> choix;
  for (const TChoixAffichagePlanning& c : ctx.GetChoixPlanning().Choix(genreGrille)) choix.push_back({c.Genre, c.Affiche});
  return choix;
}

bool lignesCarteSitesUtilises(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr && SitesGeresBase(*base->Contexte(), base->GetNumero());
}

// A class part's name is formatted when the preference says so or the labels show parts in a
// format of their own.
bool lignesCarteFormatPartie(TContexteGrilles& ctx) {
  if (ctx.GetPreferences().FormatNomPartie()) return true;
  TNetBase* base = ctx.Base;
  return base != nullptr && base->Contexte() != nullptr &&
         EtatLibelles(*base->Contexte(), base->GetNumero()).FormatPartie != 0;
}

TTexteContenu lignesCarteTexte(TContexteGrilles& ctx, ICanevasTexte* canevas, int largeur) {
  TTexteContenu t;
  t.Base = ctx.Base;
  t.Canevas = canevas;
  t.Largeur = largeur;
  t.UtiliseSites = lignesCarteSitesUtilises(ctx.Base);
  t.ToujoursPonderations = ctx.GetPreferences().AfficherToujoursPonderations();
  t.FormatNomPartie = lignesCarteFormatPartie(ctx);
  t.NomRegroupement = ctx.NomRegroupement;
  return t;
}

TTableContenuBloc& lignesCarteTable(TContexteGrilles& ctx) {
  if (!ctx.TableContenu) ctx.TableContenu = std::make_unique<TTableContenuBloc>();
  return *ctx.TableContenu;
}

void lignesCarteDescendre(TRect& r, int hauteur) {
  r.Top += hauteur;
  r.Bottom += hauteur;
}

}  // namespace

void CreerTableContenu() {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return;
  ctx->TableContenu = std::make_unique<TTableContenuBloc>();
  ctx->NomRegroupement.clear();
}

void LibererTableContenu() {
  if (TContexteGrilles* ctx = ContexteGrilles()) ctx->TableContenu.reset();
}

TTableContenuBloc* TableContenu() {
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx != nullptr ? ctx->TableContenu.get() : nullptr;
}

bool AjouterElementContenu(std::uint8_t genre, std::uint8_t sousGenre, std::uint32_t element) {
  TTableContenuBloc* t = TableContenu();
  return t != nullptr && t->Ajouter(ElementContenu(lignesCarteBase(), genre, sousGenre, element));
}

void AjouterElementsCollectes(const TypeElementsDesCours& elements, std::uint8_t genre) {
  if (TTableContenuBloc* t = TableContenu()) AjouterElementsCollectes(*t, lignesCarteBase(), elements, genre);
}

bool AllerElementContenu(std::uint8_t genre, int n) {
  TTableContenuBloc* t = TableContenu();
  return t != nullptr && t->Aller(genre, n);
}

int NombreElementsContenu(std::uint8_t genre) {
  const TTableContenuBloc* t = TableContenu();
  return t != nullptr ? t->Nombre(genre) : 0;
}

void SupprimerElementsContenu(std::uint8_t genre) {
  if (TTableContenuBloc* t = TableContenu()) t->Supprimer(genre);
}

int RemplirContenuCours(TBlocShape& forme, std::uint32_t cours, std::uint8_t genreJournee, std::uint32_t ressource,
                        int lignesDisponibles) {
  (void)lignesDisponibles;  // every item is gathered; the lines used are the caller's choice
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr || ctx->Base == nullptr) return 0;
  TDemandeContenu d;
  d.Base = ctx->Base;
  d.Cours = cours;
  d.GenreJournee = genreJournee;
  d.Ressource = ressource;
  if (forme.Bloc != nullptr && forme.Bloc->Journee != nullptr &&
      forme.Bloc->Journee->GenreJournee() == lignesCarteJourneeEleve) {
    // A pupil's strip: the items of the pupil's class or part, the classes left out.
    d.GenreJournee = GenreClasse;
    d.Eleve = ressource;
  }
  d.Semaines = lignesCarteSemaines(forme);
  d.ContexteGrille = lignesCarteContexteGrille(forme);
  d.UneSeuleInfo = forme.UneSeuleInfo() != 0;
  d.UtiliseSites = lignesCarteSitesUtilises(ctx->Base);
  d.ToujoursPonderations = ctx->GetPreferences().AfficherToujoursPonderations();
  d.Choix = lignesCarteChoix(*ctx, forme.GenreGrille);
  TResultatContenu r;
  const int lignes = RemplirContenuCours(lignesCarteTable(*ctx), d, r);
  forme.MatiereAffichee = r.MatiereAffichee;
  ctx->NomRegroupement = r.NomRegroupement;
  return lignes;
}

int RemplirContenuConseil(TBlocShape& forme, std::uint32_t cours, int lignesDisponibles, TLignesCoursCarte& lignes) {
  lignes = TLignesCoursCarte{};
  lignes.Cours = cours;
  lignes.Conseil = true;
  lignes.LignesDisponibles = lignesDisponibles;
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr || ctx->Base == nullptr) return 0;
  const std::uint32_t president = ctx->GetConseils().PresidentConseil(cours);
  const int n = RemplirContenuConseilCours(lignesCarteTable(*ctx), ctx->Base, cours, president, forme.UneSeuleInfo() != 0);
  lignes.LignesNecessaires = n;
  lignes.LignesUtilisees = std::min(n, std::max(lignesDisponibles, 0));
  return n;
}

bool ChoixAffiche(const TBlocShape& forme, std::uint8_t genre) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return false;
  return ChoixAfficheTable(lignesCarteTable(*ctx), ctx->Base, lignesCarteChoix(*ctx, forme.GenreGrille), genre,
                           ctx->GetPreferences().AfficherToujoursPonderations());
}

int PreparerContenu(TBlocShape& forme, std::uint32_t cours, std::uint8_t genreJournee, std::uint32_t ressource,
                    int lignesDisponibles, TLignesCoursCarte& lignes) {
  lignes = TLignesCoursCarte{};
  lignes.Cours = cours;
  lignes.GenreJournee = genreJournee;
  lignes.Ressource = ressource;
  lignes.LignesDisponibles = lignesDisponibles;
  forme.PartiesAffichees.Vider();
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr || ctx->Base == nullptr) return 0;
  const int contexte = lignesCarteContexteGrille(forme);
  const bool conseils = lignesCarteGroupeDesConseils(*ctx);
  const bool eleve = forme.Bloc != nullptr && forme.Bloc->Journee != nullptr &&
                     forme.Bloc->Journee->GenreJournee() == lignesCarteJourneeEleve;
  if (forme.UneSeuleInfo() == 0 && !conseils && !eleve && genreJournee == GenreClasse && contexte != ContexteSansGrille &&
      contexte != ContextePlanningConseils) {
    PartiesDeClasseDuCours(ctx->Base, cours, ressource, lignesCarteSemaines(forme), forme.PartiesAffichees);
    lignes.LigneParties = forme.PartiesAffichees.GetNombreElements() > 0;
  }
  const int reservee = lignes.LigneParties ? 1 : 0;
  lignes.LignesNecessaires =
      RemplirContenuCours(forme, cours, genreJournee, ressource, lignesDisponibles - reservee) + reservee;
  // In the class-councils work group every card shows one line.
  lignes.LignesUtilisees = std::max(0, std::min(lignes.LignesNecessaires, conseils ? 1 : lignesDisponibles));
  lignes.LignesUtilisees = std::min(lignes.LignesUtilisees, std::max(lignesDisponibles, 0));
  // The subject of the table made current for the background colour; no line of the table.
  TTableContenuBloc& table = lignesCarteTable(*ctx);
  if (const TElementContenu* matiere = table.Element(ContenuMatiere, 1)) {
    lignes.Matiere = matiere->Element;
    if (TNetGenre* t = TMatiere::Table(ctx->Base); t != nullptr && t->Curseur() != nullptr)
      (void)TypeQo::AllerA(t->Curseur(), matiere->Element);  // a subject of the course exists
    table.Supprimer(ContenuMatiere);
  }
  return lignes.LignesUtilisees;
}

void PlacerLignes(TBlocShape& forme, QPainter& canevas, const TRect& rectangle, int marge, int hauteurLigne,
                  TLignesCoursCarte& lignes) {
  lignes.HauteurLigne = hauteurLigne;
  lignes.Bande = {};
  lignes.TexteBande.clear();
  TContexteGrilles* ctx = ContexteGrilles();
  const bool conseils = ctx != nullptr && lignesCarteGroupeDesConseils(*ctx);
  const int nombre = conseils ? 1 : lignes.LignesUtilisees;
  int bande = 0;
  const int contexte = lignesCarteContexteGrille(forme);
  if (ctx != nullptr && ctx->Base != nullptr &&
      (contexte == ContexteGrilleSemaine || contexte == ContextePlanningHebdomadaire) &&
      forme.EstModifieSurSemaines(lignes.Cours)) {
    const bool detaille = lignes.GenreJournee == GenreProfesseur;
    if (contexte == ContexteGrilleSemaine) {
      const auto* grille =
          forme.Bloc != nullptr ? dynamic_cast<const TCustomGrilleZoom*>(forme.Bloc->Grille) : nullptr;
      const TypeDomaineHebdomadaire semaines = grille != nullptr ? grille->SemainesAffichees() : lignesCarteSemaines(forme);
      lignes.TexteBande = TexteEtiquetteSemaineCours(ctx->Base, lignes.Cours, semaines, detaille);
    } else {
      lignes.TexteBande = AbreviationEtiquetteSemaineCours(ctx->Base, lignes.Cours, lignesCarteSemaines(forme), detaille);
    }
    if (!lignes.TexteBande.empty())
      bande = GenreBande(canevas.fontMetrics().horizontalAdvance(QString::fromStdString(lignes.TexteBande)),
                         rectangle.Largeur() - 2 * marge);
  }
  const TDispositionLignes d =
      DisposerLignes(rectangle, marge, hauteurLigne, nombre, lignes.LigneParties, bande);
  lignes.Bande = d.Bande;
  lignes.Ligne = d.Ligne;
  lignes.LigneDesParties = d.LigneDesParties;
}

void DessinerEtatSemaine(TBlocShape& forme, QPainter& canevas, const TLignesCoursCarte& lignes) {
  (void)forme;
  TNetBase* base = lignesCarteBase();
  if (lignes.Bande.Vide() || lignes.TexteBande.empty() || base == nullptr) return;
  TypeCours c;
  const std::uint8_t statut = TCours::Lire(base, lignes.Cours, c) ? c.StatutCours : std::uint8_t{SC_EnseignementNormal};
  canevas.save();
  canevas.fillRect(VersQRect(lignes.Bande), VersQColor(lignesCarteBlanc));
  canevas.setPen(VersQColor(statut == SC_EnseignementNormal ? lignesCarteRouge
                            : statut == SC_ConseilDeClasse  ? lignesCarteArgent
                                                            : lignesCarteBleu));
  DessinerTexte(canevas, lignes.Bande, QString::fromStdString(lignes.TexteBande), DT_CENTER | DT_WORDBREAK);
  canevas.restore();
}

bool TexteLigneBloc(TBlocShape& forme, QPainter& canevas, const std::string& texte, const TRect& rectangle,
                    bool ligneParties) {
  if (texte.empty()) return false;
  const QFont police = canevas.font();
  QString t = QString::fromStdString(texte);
  TRect r = rectangle;
  if (ligneParties) {
    QFont petite = police;
    if (petite.pixelSize() > 0)
      petite.setPixelSize(std::max(1, petite.pixelSize() - PointsEnPixels(2)));
    else
      petite.setPointSizeF(std::max(1.0, petite.pointSizeF() - 2));
    petite.setUnderline(true);
    canevas.setFont(petite);
    TCanevasPeintreContenu mesure(canevas);
    t = QString::fromStdString(mesure.AjusterTexte(texte, rectangle.Largeur() - 6));
  }
  const TAjustementLigne a = AjusterLigne(r, canevas.fontMetrics().horizontalAdvance(t),
                                          forme.UneSeuleInfo() != 0);
  if (a.Dessinee)
    DessinerTexte(canevas, a.Rectangle, t, (a.Centree ? DT_CENTER : 0) | DT_VCENTER);
  canevas.setFont(police);
  return a.Dessinee;
}

bool TexteChoixCourant(TBlocShape& forme, QPainter& canevas, TParcoursChoix& parcours, int largeur,
                       std::string& texte) {
  (void)forme;
  texte.clear();
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return false;
  TCanevasPeintreContenu mesure(canevas);
  TElementContenu element;
  return parcours.Suivant(lignesCarteTable(*ctx), lignesCarteTexte(*ctx, &mesure, largeur), element, texte) && !texte.empty();
}

bool TexteLigneConseil(TBlocShape& forme, QPainter& canevas, std::uint32_t cours, const TRect& rectangle) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return false;
  static constexpr std::uint8_t ordre[] = {0, 1, 2, 3, 4, 5, 6};
  TCanevasPeintreContenu mesure(canevas);
  TElementContenu element;
  std::string texte;
  if (SuivantDansOrdre(lignesCarteTable(*ctx), ordre, 7, element) && element.Genre != ContenuMatiere) {
    texte = TexteElementContenu(lignesCarteTexte(*ctx, &mesure, rectangle.Largeur()), element);
  } else {
    IConseilsGrilles& conseils = ctx->GetConseils();
    const std::uint32_t president = element.Genre == ContenuMatiere && element.Element != 0
                                        ? element.Element
                                        : conseils.PresidentConseil(cours);
    texte = mesure.AjusterTexte(conseils.NomPresidentConseil(president), rectangle.Largeur() - 6);
  }
  return TexteLigneBloc(forme, canevas, texte, rectangle, false);
}

void DessinerLignes(TBlocShape& forme, QPainter& canevas, TColor fond, TLignesCoursCarte& lignes) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr || ctx->Base == nullptr) return;
  canevas.save();
  canevas.setPen(VersQColor(CouleurTexteContrastee(fond)));
  const bool conseils = lignesCarteGroupeDesConseils(*ctx);
  // The reserved class-part line is one of the lines used: the ordinary lines take the others.
  const int essais = lignes.Conseil ? lignes.LignesUtilisees
                                    : std::max(0, lignes.LignesUtilisees - (lignes.LigneParties ? 1 : 0));
  TRect r = lignes.Ligne;
  const int h = lignes.HauteurLigne;
  if (lignes.Conseil) {
    for (int i = 0; i < essais; ++i) {
      (void)TexteLigneConseil(forme, canevas, lignes.Cours, r);  // a council line takes its place written or not
      lignesCarteDescendre(r, h);
    }
  } else if (conseils) {
    // One line: the subject.
    if (essais > 0) (void)TexteLigneBloc(forme, canevas, TMatiere::LibelleDe(ctx->Base, lignes.Matiere), r, false);
  } else {
    TParcoursChoix parcours(lignesCarteChoix(*ctx, forme.GenreGrille), lignes.Matiere);
    for (int i = 0; i < essais && !parcours.Epuise(); ++i) {
      std::string texte;
      if (!TexteChoixCourant(forme, canevas, parcours, r.Largeur(), texte)) break;
      if (TexteLigneBloc(forme, canevas, texte, r, false)) lignesCarteDescendre(r, h);
    }
  }
  if (lignes.LigneParties && !lignes.LigneDesParties.Vide())
    (void)TexteLigneBloc(forme, canevas, TexteParties(ctx->Base, forme.PartiesAffichees), lignes.LigneDesParties,
                         true);  // drawn or not, it is the last line
  canevas.restore();
}

}  // namespace brevanor
