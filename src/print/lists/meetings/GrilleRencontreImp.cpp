/*
 * Prints the timetables of a parent-teacher meeting session, one planning per teacher or per
 * parent, either as a list of rows or as a grid of hour columns. Commencer turns each chosen
 * resource into a source list holding its placed meetings in time order, and the headings and body
 * are then drawn from the current list page by page. Progress lives in that list, as LigneCourante
 * for rows and PremiereColonneAffichee for hours, so a later page resumes where the previous one
 * stopped. Free functions at the end choose the recipients, and a scope object swaps the report
 * margins for the time an envelope layout needs.
 */
#include "print/lists/meetings/GrilleRencontreImp.h"

#include <algorithm>
#include <set>

#include "kernel/Traduire.h"
#include "print/framework/FormatteurContenu.h"
#include "print/framework/ImpressionCanevas.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUnites.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/people/Responsables.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"
#include "ui/resources/models/ListeResponsables.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TListeRencontre, TListe)
BV_DEFINIR_CLASSE(TListeGrillePlanning, TListeRencontre)
BV_DEFINIR_CLASSE(TImprimableRencontre, TImprimableListe)
BV_DEFINIR_CLASSE(TImprimableListeRencontre, TImprimableRencontre)
BV_DEFINIR_CLASSE(TImprimableGrilleRencontre, TImprimableRencontre)

namespace {

// Lies past the 24 hour columns (minutes 0 to 1439) that a day can fill, so a meeting starting
// outside the session falls in none of the grid's columns.
constexpr std::int32_t minutesHorsSession = 1440;
// Only its width matters: PreparerColonnes measures it to size the time column, and the blanks
// around it become the gap before the next cell.
constexpr std::string_view echantillonHoraire = " 99h99 - 99h99  ";

// Sets all four attributes, clearing the last two explicitly, because the canvas font is shared
// and would otherwise keep whatever an earlier drawing left in it.
void appliquerStyle(TPoliceImp& p, std::uint8_t style) {
  p.Gras = (style & StyleGras) != 0;
  p.Italique = (style & StyleItalique) != 0;
  p.Souligne = false;
  p.Barre = false;
}

}  // namespace

// ---- Source lists

TListeRencontre::TListeRencontre(TPossede<TColonnesImprimableListe> colonnes, bool avecPlanningVide,
                                 IRencontresImp& rencontres, std::uint32_t session, std::int32_t genre,
                                 std::uint32_t ressource)
    : TListe(std::move(colonnes)), Ressource(ressource), AvecPlanningVide(avecPlanningVide) {
  // Genre 2 reads the meetings by teacher; every other genre takes the resource number as that of
  // a parent.
  std::vector<TRencontreImp> lues = genre == 2 ? rencontres.RencontresProfesseur(session, ressource)
                                               : rencontres.RencontresResponsable(session, ressource);
  for (TRencontreImp& r : lues) {
    // Meetings without a place have no time to print, and those of another session would be drawn
    // against the wrong hours.
    if (!r.EstPlacee() || r.Session != session) continue;
    // After every meeting starting at or before it: equal starts keep the order met.
    const auto apres = std::upper_bound(Rencontres.begin(), Rencontres.end(), r, [](const TRencontreImp& a, const TRencontreImp& b) {
      // The unsigned comparison would order a negative place after all the others. Insertion and
      // comparison must use the same order, since upper_bound relies on the list already being
      // sorted.
      return static_cast<std::uint32_t>(a.Place) < static_cast<std::uint32_t>(b.Place);
    });
    Rencontres.insert(apres, std::move(r));
  }
}

bool TListeRencontre::LignesFinies() const {
  if (AvecPlanningVide && Rencontres.empty() && LigneCourante == 0) return false;
  return LigneCourante >= NombreRencontres();
}

const TRencontreImp* TListeRencontre::RencontreCourante() const {
  // Returns null past the last meeting and for an empty planning, so callers test LignesFinies or
  // emptiness before dereferencing.
  return LigneCourante >= 0 && LigneCourante < NombreRencontres() ? &Rencontres[static_cast<std::size_t>(LigneCourante)]
                                                                   : nullptr;
}

// Counts the clock hours the session touches, not its duration in hours. A start at 1050 (17h30)
// lasting 150 minutes gives 1199 / 60 - 1050 / 60 + 1 = 19 - 17 + 1 = 3 columns; the -1 keeps a
// session ending exactly at 20h from opening a 20h column. An all-zero session still yields 1.
std::int32_t NombreHeuresSession(const TSessionRencontreImp& s) {
  return std::max((s.Debut + s.Duree - 1) / 60 - s.Debut / 60 + 1, 1);
}

// ---- The common printable

TImprimableRencontre::TImprimableRencontre(TRapport& rapport, std::int32_t genre, IRencontresImp& rencontres)
    : TImprimableListe(rapport), Genre(genre), Rencontres(rencontres) {}

TPossede<TOptionsImprimable> TImprimableRencontre::CreerOptionsImprimable() {
  // The options must be a TOptionsRencontre, as the methods here read its own fields, such as
  // Session and AvecPlanningVide, through GetOptions.
  return CreerPossede<TOptionsRencontre>();
}

// Replaces the previous selection instead of adding to it. The source lists are rebuilt from it
// only at the next Commencer.
void TImprimableRencontre::SetRessources(const TTableRessourcesImp& table) {
  Ressources.Vider();
  Ressources.AjouterTable(table);
}

bool TImprimableRencontre::AvecEnveloppeAFenetre() const {
  return (Genre == 4 || Genre == 17) && GetOptions().AvecAdresse && Rapport.Options().Orientation == 0;
}

// Gives 0 when the page has no meeting list, a value GetNomDocument takes to mean that no planning
// is there.
std::uint32_t TImprimableRencontre::RessourceDePage(std::int32_t page) const {
  const auto* l = dynamic_cast<const TListeRencontre*>(Sources.ListeDeLaPage(page));
  return l != nullptr ? l->Ressource : 0;
}

TSessionRencontreImp TImprimableRencontre::SessionCourante() const {
  // An unknown session becomes a default-built one, so callers need no test for absence; the
  // title, for instance, leaves out the date when Jour is not positive.
  return Rencontres.Session(GetOptions().Session).value_or(TSessionRencontreImp{});
}

// Each list reads and sorts its meetings when it is created, so the session, the genre and the
// resources have to be set before this call; later changes to them don't reach the lists already
// built.
void TImprimableRencontre::Commencer() {
  Sources.Vider();
  for (std::int32_t i = 0; i < Ressources.Nombre(); ++i) {
    TPossede<TListeRencontre> l = CreerListeRessource(Ressources.GetNumero(i));
    // A planning without meeting prints nothing unless empty plannings are asked for.
    if (l->Rencontres.empty() && !GetOptions().AvecPlanningVide) continue;
    Sources.Ajouter(std::move(l));
  }
  // The base class starts last, once Sources holds the plannings that are to be printed.
  TImprimableListe::Commencer();
}

void TImprimableRencontre::DessinerEnTetePage(TBlocImpression& bloc, TPointImp& origine, TTailleImp& zone) {
  TOptionsImprimableListe& o = GetOptionsListe();
  const bool avecTitre = o.AvecTitre;
  // Switches the title off for this one call when its text is empty. The option belongs to the
  // caller, so its value is put back on both the normal and the exception path.
  o.AvecTitre = avecTitre && !o.Titre.empty();
  try {
    TImprimableListe::DessinerEnTetePage(bloc, origine, zone);
  } catch (...) {
    o.AvecTitre = avecTitre;
    throw;
  }
  o.AvecTitre = avecTitre;
}

std::string TImprimableRencontre::GetNomDocument(std::int32_t page, bool& nouveau) {
  const std::uint32_t r = RessourceDePage(page);
  if (r == 0) {
    nouveau = false;
    return {};
  }
  // A document starts on page 1 and wherever the resource differs from that of the page before, so
  // the continuation pages of one planning stay in the same document.
  nouveau = page == 1 || RessourceDePage(page - 1) != r;
  TNetBase* base = Rencontres.Base();
  if (PlanningDeProfesseur()) return NomProfesseurRencontre(base, r, 2);
  TypeResponsable a;
  if (base == nullptr || !TAccesResponsables::LireArticle(base, r, a)) return {};
  std::string nom = LireTexteCourt(&a.Nom) + " ";
  // The name and its blank share 21 bytes and the whole is held to 46. A 10-byte name takes 11
  // with its blank and leaves 35 for the first names.
  if (nom.size() > 21) nom.resize(21);
  std::string texte = nom + LireTexteCourt(&a.Prenoms);
  if (texte.size() > 46) texte.resize(46);
  return RognerImp(texte);
}

bool TImprimableRencontre::DessinerElements(TBlocImpression& bloc) {
  TListeRencontre* l = Planning();
  if (l == nullptr) return false;
  if (GetOptions().AvecPlanningVide || l->NombreRencontres() > 0) {
    // The legend's height has to be reserved before drawing, because the grid derives its pixels
    // per minute from the space that remains above it.
    bloc.HauteurReservee = GetHauteurLegende(bloc);
    return DessinerPlanning(bloc);
  }
  // A planning with nothing to show is marked as finished in both directions, by rows and by
  // columns. The huge column index makes ColonnesDeLaPage return 0.
  l->LigneCourante = l->NombreRencontres();
  l->PremiereColonneAffichee = 1 << 20;
  return false;
}

std::string TImprimableRencontre::NomProfesseur(std::uint32_t professeur) const {
  const TOptionsRencontre& o = GetOptions();
  // 6 civility, name and initial; 5 civility, name and first name; 7 civility and name.
  const std::int32_t format = o.AvecPrenomProf ? (o.UniquementInitiale ? 6 : 5) : 7;
  return RognerImp(NomProfesseurRencontre(Rencontres.Base(), professeur, format));
}

std::vector<std::uint32_t> TImprimableRencontre::ElevesConcernes(std::uint32_t responsable) const {
  return ElevesResponsableSession(Rencontres, responsable, GetOptions().Session);
}

// Advances bloc.HauteurUtilisee with each piece drawn, so the order of the steps is their order on
// paper and the body starts where the last one ended.
void TImprimableRencontre::DessinerEnTeteListe(TBlocImpression& bloc) {
  TListeRencontre* l = Planning();
  if (l == nullptr) return;
  TCanevasImp& c = *bloc.Canevas;
  const auto& conv = Rapport.Convertisseur();
  const TOptionsRencontre& o = GetOptions();
  // Margins are indexed by side: DessinerRencontre applies 0 at the left, 1 at the top, 2 at the
  // right and 3 at the bottom.
  const std::int32_t haut = o.MargesInternes.MargeEnPixels(1, conv), bas = o.MargesInternes.MargeEnPixels(3, conv);
  TNetBase* base = Rencontres.Base();
  const TSessionRencontreImp session = SessionCourante();
  const bool premiere = !l->EstCommencee();
  // 1. The title, wrapped at blanks across the block.
  TDessinImp::AppliquerPolice(c.Police, o.RenduTitre.Police.Nom, o.RenduTitre.Police.TailleSouhaitee, conv);
  appliquerStyle(c.Police, o.RenduTitre.StylePolice);
  c.Police.Couleur = clBlack;
  std::string titre = TraduireOuCle("FicImpGrilleRencontreParentsElevesPlanningRencontre") + " " +
                      TraduireOuCle("FicImpGrilleRencontreParentsElevesParentsProfesseur") + " " +
                      TraduireOuCle("FicImpDesiderataProfesseurDu") + " " +
                      (session.Jour > 0 ? periodes::TexteDateCourte(session.Jour) : std::string());
  // Either counter being above 0 means part of this planning is already printed: rows for the
  // list, hour columns for the grid.
  if (l->LigneCourante > 0 || l->PremiereColonneAffichee > 0) titre += " " + TraduireOuCle("WinImpressionSuite");
  const std::int32_t hf = std::abs(c.Police.Hauteur);
  // Returns a full-width strip of height h at the current position and moves the position below
  // it, so each call yields a new line. It must be called exactly once per line drawn.
  const auto ligneBloc = [&](std::int32_t h) {
    const TRect r{bloc.Rect.Left, bloc.Rect.Top + bloc.HauteurUtilisee, bloc.Rect.Right,
                  bloc.Rect.Top + bloc.HauteurUtilisee + h};
    bloc.HauteurUtilisee += h;
    return r;
  };
  std::vector<std::string> lignes;
  (void)TDessinImp::DecouperTexte(c, titre, &lignes, " ", bloc.Largeur);
  for (const std::string& t : lignes)
    TDessinImp::DessinerTexte(c, ligneBloc(hf + haut), "", false, AlignCentreV, AlignGauche, t);
  bloc.HauteurUtilisee += bas;
  // 2. Whom the planning is for.
  const std::int32_t hl = hf + haut + bas;
  std::vector<std::string> pour;
  if (PlanningDeProfesseur()) {
    std::string t = TraduireOuCle("WinConstPour") + " " + RognerImp(NomProfesseurRencontre(base, l->Ressource, 9));
    // The room is appended only when the teacher has one for this session, which avoids a dangling
    // dash.
    if (const std::string salle = RognerImp(Rencontres.SalleProfesseur(l->Ressource, o.Session)); !salle.empty())
      t += " - " + TraduireOuCle("FicImpPlanningRencontreSalle") + " " + salle;
    pour.push_back(std::move(t));
  } else {
    // One line per child: the first opens with the "for" wording and the following ones with the
    // "and" wording, chosen by whether the vector is still empty.
    for (std::uint32_t e : ElevesConcernes(l->Ressource))
      pour.push_back(TraduireOuCle(pour.empty() ? "WinConstPour" : "FicImpEtatDebutCoursEt") + " " +
                     PrenomNomEleve(base, e) + " (" + NomClasseRencontre(base, ClasseEleveRencontre(base, e)) + ")");
  }
  for (const std::string& t : pour) TDessinImp::DessinerTexte(c, ligneBloc(hl), ".", true, AlignCentreV, AlignGauche, t);
  bloc.HauteurUtilisee += hl;
  // Continuation pages stop here. They repeat the title and the names, but not the address, the
  // salutation or the introduction.
  if (!premiere) return;
  // The canvas still carries the title font, and the wrapping below measures with the current
  // font, so the list font has to be set first.
  AppliquerPoliceListe(c);
  const std::int32_t hlListe = HauteurLigneTexte();
  // 3. The address, 4. the salutation.
  if (!PlanningDeProfesseur()) {
    if (o.AvecAdresse) DessinerAdresse(bloc, l->Ressource);
    TDessinImp::DessinerTexte(c, ligneBloc(hlListe), ".", true, AlignCentreV, AlignGauche,
                              CivilitePrenomsNomResponsable(base, l->Ressource) + ", ");
  }
  // 5. The introduction, its own lines kept, each wrapped to the block.
  if (o.AvecTexteIntro) {
    for (const std::string& ligne : o.TexteIntro) {
      std::vector<std::string> morceaux;
      (void)TDessinImp::DecouperLignes(c, RognerImp(ligne), &morceaux, " ", bloc.Largeur);
      // A blank line of the introduction may wrap to no piece at all; the empty piece keeps its
      // height on the page.
      if (morceaux.empty()) morceaux.emplace_back();
      for (const std::string& t : morceaux)
        TDessinImp::DessinerTexte(c, ligneBloc(hlListe), "", false, AlignCentreV, AlignGauche, t);
    }
    bloc.HauteurUtilisee += 2 * hlListe;
  }
}

void TImprimableRencontre::DessinerAdresse(TBlocImpression& bloc, std::uint32_t responsable) {
  TCanevasImp& c = *bloc.Canevas;
  const auto& conv = Rapport.Convertisseur();
  const TOptionsRencontre& o = GetOptions();
  const std::int32_t hl = HauteurLigneTexte();
  const std::vector<std::string> adresse = AdresseResponsable(Rencontres.Base(), responsable);
  bloc.HauteurUtilisee += 2 * hl;
  // The window position is fixed on the paper, so these lines are placed from the window's
  // rectangle and ignore how far the block has been filled.
  if (o.FormatEnveloppe && AvecEnveloppeAFenetre()) {
    const TRect fenetre = RectanglePapier(RectangleAdresse());
    const std::int32_t mg = o.MargesInternes.MargeEnPixels(0, conv), mh = o.MargesInternes.MargeEnPixels(1, conv),
                       md = o.MargesInternes.MargeEnPixels(2, conv);
    const std::int32_t pas = std::abs(c.Police.Hauteur) + mh;
    std::int32_t y = fenetre.Top + mh;
    for (const std::string& l : adresse) {
      TDessinImp::DessinerTexte(c, {fenetre.Left + mg, y, fenetre.Right - md, y + pas}, ".", true, AlignHaut,
                                AlignGauche, l);
      y += pas;
    }
    // Moves the text that follows below the window, but never back up over what is already drawn.
    // With the block top at 100, the window bottom at 700 and 300 used, the position becomes 600.
    bloc.HauteurUtilisee = std::max(bloc.HauteurUtilisee, fenetre.Bottom - bloc.Rect.Top);
    return;
  }
  // Without a window the address takes the right third of the block: a width of 1500 starts it
  // 1000 pixels from the left edge.
  const std::int32_t gauche = bloc.Rect.Left + bloc.Largeur * 2 / 3;
  for (const std::string& l : adresse) {
    const TRect r{gauche, bloc.Rect.Top + bloc.HauteurUtilisee, bloc.Rect.Right,
                  bloc.Rect.Top + bloc.HauteurUtilisee + hl};
    TDessinImp::DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, l);
    bloc.HauteurUtilisee += hl;
  }
  bloc.HauteurUtilisee += hl;
}

// ---- The list

void TImprimableListeRencontre::PreparerColonnes(TBlocImpression& bloc) {
  TListeRencontre* l = Planning();
  if (l == nullptr) return;
  TCanevasImp& c = *bloc.Canevas;
  TColonnesImprimableListe& k = *l->Colonnes;
  k.ViderColonnes();
  const bool gras = c.Police.Gras;
  // DessinerPlanning prints the times in bold, which is usually wider, so the time column is
  // measured in bold and the room column in regular. The font's own weight is put back afterwards.
  c.Police.Gras = true;
  const std::int32_t heures = c.LargeurTexte(echantillonHoraire);
  c.Police.Gras = false;
  const std::int32_t regulier = c.LargeurTexte(echantillonHoraire);
  c.Police.Gras = gras;
  // The widest text gets half the block and the last column takes the rest, never below 0. For a
  // teacher with a width of 1000 and times of 150, the columns are 150, 500 and 350.
  const std::int32_t moitie = bloc.Largeur / 2;
  k.AjouterColonne(0, heures, 0);
  if (PlanningDeProfesseur()) {
    k.AjouterColonne(1, moitie, 0);
    k.AjouterColonne(2, std::max(bloc.Largeur - heures - moitie, 0), 0);
  } else {
    k.AjouterColonne(1, regulier, 0);
    k.AjouterColonne(2, moitie, 0);
    k.AjouterColonne(3, std::max(bloc.Largeur - heures - regulier - moitie, 0), 0);
  }
  k.SetLargeurDisponible(bloc.Largeur);
}

TPossede<TListeRencontre> TImprimableListeRencontre::CreerListeRessource(std::uint32_t ressource) {
  return CreerPossede<TListeRencontre>(CreerPossede<TColonnesImprimableListe>(), GetOptions().AvecPlanningVide,
                                       Rencontres, GetOptions().Session, Genre, ressource);
}

bool TImprimableListeRencontre::DessinerPlanning(TBlocImpression& bloc) {
  TListeRencontre& l = *Planning();
  TCanevasImp& c = *bloc.Canevas;
  // The font comes before the line height and the height before the space test, each depending on
  // the one before.
  AppliquerPoliceListe(c);
  SetHauteurLigneTexte(bloc, 1.0);
  const std::int32_t h = bloc.HauteurLigne;
  // A planning whose heading leaves no line on a page of its own cannot be printed.
  if (!ResteLaPlace(bloc, h)) throw EExceptionImpressionImpossibleEspace("");
  if (l.Rencontres.empty()) {
    l.LigneCourante = 1;
    return true;
  }
  TNetBase* base = Rencontres.Base();
  const TOptionsRencontre& o = GetOptions();
  // Added after a cell's text, it draws a dotted leader towards the next column; the last cell
  // filled in a row goes without it.
  const std::string pointilles(124, '.');
  const TColonnesImprimableListe& k = *l.Colonnes;
  std::vector<std::uint32_t> concernes;
  if (!PlanningDeProfesseur()) concernes = ElevesConcernes(l.Ressource);
  // Stops at the end of the planning or of the page. LigneCourante advances only after a row is
  // drawn, so the next page begins with the first meeting not yet printed.
  while (!l.LignesFinies() && ResteLaPlace(bloc, h)) {
    const TRencontreImp& r = *l.RencontreCourante();
    const std::int32_t y = bloc.Rect.Top + bloc.HauteurUtilisee;
    const auto cellule = [&](std::int32_t n, const std::string& texte) {
      const TRect rc{bloc.Rect.Left + k.PositionColonne(n), y, bloc.Rect.Left + k.PositionColonne(n + 1), y + h};
      TDessinImp::DessinerTexte(c, rc, ".", true, AlignCentreV, AlignGauche, texte);
    };
    c.Police.Gras = true;
    cellule(0, HeuresMinutesRencontre(r.Place) + " - " + HeuresMinutesRencontre(r.Place + r.Duree) + pointilles);
    const std::string salle = RognerImp(Rencontres.SalleProfesseur(r.Professeur, o.Session));
    if (PlanningDeProfesseur()) {
      c.Police.Gras = false;
      cellule(1, ResponsablesRencontre(base, r) + pointilles);
      std::string eleve = PrenomNomEleve(base, r.Eleve);
      if (o.AvecClasse) eleve += " (" + NomClasseRencontre(base, ClasseEleveRencontre(base, r.Eleve)) + ")";
      cellule(2, eleve);
    } else {
      // With a single child the heading already says whom the row concerns; from two on, each row
      // has to name the child in the fourth column.
      const bool avecEleve = concernes.size() >= 2;
      if (!salle.empty()) cellule(1, salle + pointilles);
      cellule(2, NomProfesseur(r.Professeur) + " (" + LibelleMatiereRencontre(base, r.Matiere) + ")" +
                     (avecEleve ? pointilles : std::string()));
      if (avecEleve) cellule(3, NomPrenomEleve(base, r.Eleve));
    }
    bloc.HauteurUtilisee += h;
    ++l.LigneCourante;
  }
  return true;
}

// ---- The grid

std::int32_t TImprimableGrilleRencontre::ColonnesDeLaPage() const {
  const auto* l = dynamic_cast<const TListeGrillePlanning*>(ListeCourante());
  if (l == nullptr) return 0;
  // The last page may hold fewer hours than the option allows: 5 hours at 3 per page give 3, then
  // 5 - 3 = 2. The floor at 0 covers an index already past the end.
  return std::max(std::min(GetOptions().NombreHeuresParPage, l->NombreHeures - l->PremiereColonneAffichee), 0);
}

void TImprimableGrilleRencontre::PreparerColonnes(TBlocImpression& bloc) {
  TListeRencontre* l = Planning();
  if (l == nullptr) return;
  TCanevasImp& c = *bloc.Canevas;
  const auto& conv = Rapport.Convertisseur();
  // The minute labels are measured in the size 8 font that DessinerCadreHoraire draws them with,
  // then the caller's font is restored.
  const TPoliceImp police = c.Police;
  TDessinImp::AppliquerPolice(c.Police, GetOptions().Police.Nom, 8, conv);
  const std::int32_t m = conv.CentimetresEnPixelsX(0.4), w = c.LargeurTexte("99 min ");
  c.Police = police;
  const std::int32_t n = ColonnesDeLaPage();
  // Counts the hours missing from a short page. Including them in the division keeps its columns
  // as wide as on full pages; the optimising option drops them so that the columns fill the width.
  const std::int32_t d = GetOptions().OptimiserGrille ? 0 : GetOptions().NombreHeuresParPage - n;
  // With 1000 pixels, w = 60 and m = 40, 860 remain. Two hours on a page meant for three get 860 /
  // 3 = 286 each, or 860 / 2 = 430 when optimised. The divisor is at least 1 because n + d can be
  // 0.
  const std::int32_t largeur = std::max((bloc.Largeur - w - 2 * m) / std::max(n + d, 1), 0);
  TColonnesImprimableListe& k = *l->Colonnes;
  k.ViderColonnes();
  // Column 0 holds the minute labels, 1 to n the hours, and n + 1 a right margin whose left edge
  // also closes the last hour.
  k.AjouterColonne(0, m + w, 0);
  for (std::int32_t a = 1; a <= n; ++a) k.AjouterColonne(a, largeur, 0);
  k.AjouterColonne(n + 1, m, 0);
  k.SetLargeurDisponible(bloc.Largeur);
}

std::int32_t TImprimableGrilleRencontre::GetHauteurLegende(TBlocImpression&) {
  if (!GetOptions().AvecDesiderata) return 0;
  // Covers the margin plus the three text lines DessinerLegende uses: its title, the owner's row
  // and the other party's row. The two methods must change together.
  return 3 * HauteurLigneTexte() + GetOptions().MargeEnTetePage.MargeEnPixels(1, Rapport.Convertisseur());
}

TPossede<TListeRencontre> TImprimableGrilleRencontre::CreerListeRessource(std::uint32_t ressource) {
  auto l = CreerPossede<TListeGrillePlanning>(CreerPossede<TColonnesImprimableListe>(), GetOptions().AvecPlanningVide,
                                              Rencontres, GetOptions().Session, Genre, ressource);
  // Must be set before drawing, since this count bounds the columns and so decides how many pages
  // the planning takes.
  l->NombreHeures = NombreHeuresSession(SessionCourante());
  return l;
}

bool TImprimableGrilleRencontre::DessinerPlanning(TBlocImpression& bloc) {
  // The cast holds because this class's CreerListeRessource builds only TListeGrillePlanning
  // objects.
  auto& l = static_cast<TListeGrillePlanning&>(*Planning());
  TCanevasImp& c = *bloc.Canevas;
  if (!ResteLaPlace(bloc, bloc.HauteurLigne)) throw EExceptionImpressionImpossibleEspace("");
  AppliquerPoliceListe(c);
  // Taken before the loop below advances PremiereColonneAffichee, on which the result depends.
  const std::int32_t n = ColonnesDeLaPage();
  std::int32_t haut = 0, u = 0;
  DessinerCadreHoraire(bloc, n, haut, u);
  // Not even a pixel a minute under the heading: the grid cannot be printed.
  if (u < 1) throw EExceptionImpressionImpossibleEspace("");
  // The meetings of each hour column of the page, from its minute row, as long as they last.
  const TSessionRencontreImp s = SessionCourante();
  // Minutes are counted from the full hour in which the session starts, so that they line up with
  // the columns: a start at 1050 gives 1020.
  const std::int32_t premiereHeure = s.Debut / 60 * 60;
  const TColonnesImprimableListe& k = *l.Colonnes;
  const std::int32_t basGrille = haut + 60 * u;
  // PremiereColonneAffichee is the absolute hour index and i the column on this page. The first is
  // left at the next undrawn hour, where the following page resumes.
  for (std::int32_t i = 1; i <= GetOptions().NombreHeuresParPage && l.PremiereColonneAffichee < l.NombreHeures; ++i) {
    const std::int32_t debut = 60 * l.PremiereColonneAffichee;
    for (const TRencontreImp& r : l.Rencontres) {
      const bool dansSession = r.Place >= s.Debut && r.Place < s.Debut + s.Duree;
      // For a session starting at 1050, a meeting at 1095 gives 1095 - 1020 = 75: it belongs to
      // hour index 1 and starts 15 minutes, or 15 * u pixels, below the top.
      const std::int32_t minute = dansSession ? r.Place - premiereHeure : minutesHorsSession;
      if (minute < debut || minute >= debut + 60) continue;
      const std::int32_t y = haut + (minute % 60) * u;
      // The cell's height follows the meeting's duration but stops at the foot of its hour column,
      // keeping it out of the space reserved for the legend.
      const TRect cellule{bloc.Rect.Left + k.PositionColonne(i), y, bloc.Rect.Left + k.PositionColonne(i + 1),
                          std::min(y + r.Duree * u, basGrille)};
      DessinerRencontre(bloc, cellule, r, u);
    }
    ++l.PremiereColonneAffichee;
  }
  // One page covers the rows of all meetings, so only the hours still decide what remains. The
  // minimum of 1 also ends an empty planning in the sense of TListeRencontre::LignesFinies.
  l.LigneCourante = std::max(l.NombreRencontres(), 1);
  // The legend sits at the foot of the block whatever height the rounded minutes have left unused.
  bloc.AllerAuPied();
  if (bloc.HauteurReservee > 0) DessinerLegende(bloc);
  return true;
}

// Returns through haut the y of minute 0 and through u the pixels per minute, the scale that
// DessinerPlanning then uses to place the meetings.
void TImprimableGrilleRencontre::DessinerCadreHoraire(TBlocImpression& bloc, std::int32_t n, std::int32_t& haut,
                                                      std::int32_t& u) {
  TCanevasImp& c = *bloc.Canevas;
  const auto& conv = Rapport.Convertisseur();
  const TListeGrillePlanning& l = static_cast<const TListeGrillePlanning&>(*Planning());
  const TColonnesImprimableListe& k = *l.Colonnes;
  const TSessionRencontreImp s = SessionCourante();
  TDessinImp::AppliquerPolice(c.Police, GetOptions().Police.Nom, 8, conv);
  const std::int32_t hl = std::abs(c.Police.Hauteur) * 3 / 2;
  const std::int32_t y0 = bloc.Rect.Top + bloc.HauteurUtilisee;
  const auto x = [&](std::int32_t colonne) { return bloc.Rect.Left + k.PositionColonne(colonne); };
  // Labels carry the clock hour: with PremiereColonneAffichee at 3 and a start at 1050, column 1
  // shows (3 + 1 - 1 + 17) * 60 = 1200, that is 20h.
  for (std::int32_t a = 1; a <= n; ++a)
    TDessinImp::DessinerTexteAjuste(c, {x(a), y0, x(a + 1), y0 + hl}, "", false, AlignCentreV, AlignCentreH, 10,
                                    HeuresMinutesRencontre((l.PremiereColonneAffichee + a - 1 + s.Debut / 60) * 60));
  haut = y0 + hl;
  // Whole pixels keep the rows of all minutes equal. With 1000 pixels free u is 16, the grid is
  // 960 high and 40 stay blank; below 60 pixels u is 0, which the caller rejects.
  u = std::max((bloc.Rect.Bottom - bloc.HauteurReservee - haut) / 60, 0);
  bloc.HauteurUtilisee = haut + 60 * u - bloc.Rect.Top;
  if (n == 0) return;
  c.Stylo = {clBlack, 1, TStyleStylo::Plein};
  for (std::int32_t a = 1; a <= n; ++a) TDessinImp::Cadre(c, {x(a), haut, x(a + 1), haut + 60 * u}, CoteContour);
  const std::int32_t gauche = x(1), droite = x(n + 1);
  // Draws a tick outward from both sides of the grid at the same height, leaving the inside to the
  // quarter-hour lines and the meetings.
  const auto marque = [&](std::int32_t y, double cm) {
    const std::int32_t longueur = conv.CentimetresEnPixelsX(cm);
    c.Ligne(gauche - longueur, y, gauche, y);
    c.Ligne(droite, y, droite + longueur, y);
  };
  marque(haut, 0.7);
  for (std::int32_t minute = 1; minute <= 60; ++minute) {
    const std::int32_t y = haut + minute * u;
    // Tested first because 60 is also a multiple of 15: the bottom edge gets the long tick but no
    // label or inner line.
    if (minute == 60) {
      marque(y, 0.7);
    } else if (minute % 15 == 0) {
      marque(y, 0.4);
      c.Ligne(gauche, y, droite, y);
      TDessinImp::DessinerTexte(c, {x(0), y - hl / 2, x(1), y + hl / 2}, "", false, AlignCentreV, AlignGauche,
                                std::to_string(minute) + " min");
    } else {
      marque(y, minute % 5 == 0 ? 0.4 : 0.2);
    }
  }
}

void TImprimableGrilleRencontre::DessinerRencontre(TBlocImpression& bloc, const TRect& r, const TRencontreImp& rencontre,
                                                   std::int32_t u) {
  TCanevasImp& c = *bloc.Canevas;
  const auto& conv = Rapport.Convertisseur();
  const TOptionsRencontre& o = GetOptions();
  const bool nb = EstNoirEtBlanc();
  const bool prof = PlanningDeProfesseur();
  // The planning's owner gives the background colour and the other party the corner, so the same
  // meeting is coloured the other way round on a parent's planning.
  const std::uint8_t voeu = prof ? rencontre.VoeuProfesseur : rencontre.VoeuEleve;
  const std::uint8_t autre = prof ? rencontre.VoeuEleve : rencontre.VoeuProfesseur;
  if (o.AvecDesiderata) {
    if (const TColor f = CouleurVoeuRencontre(voeu, nb); f != clNone) TDessinImp::Remplir(c, r, f);
    // The corner spans two minutes of the scale each way and appears only when the two wishes
    // differ; an agreement shows as one plain colour.
    if (voeu != autre) RemplirCoinRencontre(c, r, 2 * u, 2 * u, CouleurVoeuRencontre(autre, nb));
  } else {
    TDessinImp::Remplir(c, r, nb ? clBtnFace : FondRencontreSansVoeu);
  }
  TNetBase* base = Rencontres.Base();
  const std::string salle = RognerImp(Rencontres.SalleProfesseur(rencontre.Professeur, o.Session));
  std::vector<std::string> pieces;
  if (prof) {
    std::string eleve = PrenomNomEleve(base, rencontre.Eleve);
    if (o.AvecClasse) eleve += " (" + NomClasseRencontre(base, ClasseEleveRencontre(base, rencontre.Eleve)) + ")";
    pieces = {eleve, ResponsablesRencontre(base, rencontre), LibelleMatiereRencontre(base, rencontre.Matiere), salle};
  } else {
    const bool avecEleve = ElevesConcernes(Planning()->Ressource).size() >= 2;
    pieces = {NomProfesseur(rencontre.Professeur), avecEleve ? NomPrenomEleve(base, rencontre.Eleve) : std::string(),
              LibelleMatiereRencontre(base, rencontre.Matiere), salle};
  }
  TypeInfosCours contenu;
  // Absent pieces, such as a missing room or the name of an only child, are dropped here so that
  // they leave no empty entry in the text.
  for (const std::string& p : pieces)
    if (std::string t = RognerImp(p); !t.empty()) contenu.push_back({std::move(t), 0, SeparateurNonJoignable});
  const TRect texte{r.Left + o.MargesInternes.MargeEnPixels(0, conv), r.Top + o.MargesInternes.MargeEnPixels(1, conv),
                    r.Right - o.MargesInternes.MargeEnPixels(2, conv), r.Bottom - o.MargesInternes.MargeEnPixels(3, conv)};
  // A very short meeting can have no room left inside its margins; it then shows just its colour
  // and frame.
  if (!contenu.empty() && texte.Right > texte.Left && texte.Bottom > texte.Top)
    TFormatteurContenu(c, *this, {}, texte).Dessiner(contenu);
  // The frame comes after the fills, which start from the same rectangle and would otherwise paint
  // over its edges.
  c.Stylo = {clBlack, 1, TStyleStylo::Plein};
  TDessinImp::Cadre(c, r, CoteContour);
}

void TImprimableGrilleRencontre::DessinerLegende(TBlocImpression& bloc) {
  TCanevasImp& c = *bloc.Canevas;
  const auto& conv = Rapport.Convertisseur();
  const TOptionsRencontre& o = GetOptions();
  const bool nb = EstNoirEtBlanc();
  bloc.HauteurUtilisee += std::max(o.MargeEnTetePage.MargeEnPixels(1, conv), 0);
  AppliquerPoliceListe(c);
  const std::int32_t h = HauteurLigneTexte();
  const std::int32_t mh = o.MargesInternes.MargeEnPixels(1, conv), mb = o.MargesInternes.MargeEnPixels(3, conv);
  // The list has no columns from here until PreparerColonnes runs again, so anything placed with
  // PositionColonne must be drawn before the legend.
  Planning()->Colonnes->ViderColonnes();
  const std::int32_t y0 = bloc.Rect.Top + bloc.HauteurUtilisee;
  c.Police.Gras = true;
  TDessinImp::DessinerTexte(c, {bloc.Rect.Left, y0, bloc.Rect.Right, y0 + h}, ".", true, AlignCentreV, AlignGauche,
                            TraduireOuCle("FicImpGrilleRencontreProfesseurLegende"));
  c.Police.Gras = false;
  // Texts of the wished and the priority items: the planning owner's first, the other party's second.
  static constexpr const char* cles[2][2] = {
      {"FicImpGrilleRencontreProfesseurSouhaiteeParLeProfesseur", "FicImpGrilleRencontreProfesseurSouhaiteeParLeParent"},
      {"FicImpGrilleRencontreProfesseurIndispensablePourLeProfesseur",
       "FicImpGrilleRencontreProfesseurIndispensablePourLeParent"}};
  std::int32_t x = bloc.Rect.Left + h;
  // Items 0 and 1 stand for wish values 1 and 2, and take their colours from the same function as
  // the meetings, so legend and grid can't drift apart.
  for (std::int32_t item = 0; item < 2; ++item) {
    const TColor couleur = CouleurVoeuRencontre(static_cast<std::uint8_t>(item + 1), nb);
    const std::string t1 = TraduireOuCle(cles[item][PlanningDeProfesseur() ? 0 : 1]);
    const std::string t2 = TraduireOuCle(cles[item][PlanningDeProfesseur() ? 1 : 0]);
    const std::int32_t y1 = y0 + h, y2 = y0 + 2 * h;
    const TRect carre1{x, y1 + mh, x + h, y1 + h - mb};
    // The samples copy the layout of a meeting cell: the owner's wish fills all but the corner,
    // and the other party's, one row lower and one square to the right, fills the corner alone.
    RemplirSaufCoinRencontre(c, carre1, h / 2, h / 2, couleur);
    TDessinImp::DessinerTexte(c, {carre1.Right + h / 2, y1, bloc.Rect.Right, y1 + h}, "", false, AlignCentreV,
                              AlignGauche, t1);
    const TRect carre2{x + h, y2 + mh, x + 2 * h, y2 + h - mb};
    RemplirCoinRencontre(c, carre2, h / 2, h / 2, couleur);
    TDessinImp::DessinerTexte(c, {carre2.Right + h / 2, y2, bloc.Rect.Right, y2 + h}, "", false, AlignCentreV,
                              AlignGauche, t2);
    // The second item begins past the end of the first one's second text.
    x = std::max(carre1.Right + h / 2 + c.LargeurTexte(t1), carre2.Right + h / 2 + c.LargeurTexte(t2)) + h;
  }
  bloc.HauteurUtilisee = y0 + 3 * h - bloc.Rect.Top;
}

// ---- Who the plannings go to

TTableRessourcesImp ResponsablesDestinatairesRencontre(TNetBase* base, const TTableRessourcesImp& eleves) {
  TTableRessourcesImp r(16);
  std::set<std::uint32_t> vus;
  // Keeps a parent only if the number is set, the link marks them as convened and the record
  // exists.
  const auto ajouter = [&](std::uint32_t responsable, std::uint8_t convoque) {
    if (responsable == 0 || convoque == 0 || !TAccesResponsables::Existe(base, responsable)) return;
    // The set gives a parent of several pupils a single planning, placed where first met: pupils
    // with parents (5, 6) and (5, 7) yield 5, 6, 7.
    if (vus.insert(responsable).second) r.Ajouter(responsable, GenreImpResponsable);
  };
  for (std::int32_t i = 0; i < eleves.Nombre(); ++i) {
    TypeResponsablesEleve lien;
    if (TResponsablesEleve::PourEleve(base, eleves.GetNumero(i), &lien) == 0) continue;
    ajouter(lien.Responsable1, lien.Responsable1Convoque);
    ajouter(lien.Responsable2, lien.Responsable2Convoque);
  }
  return r;
}

TTableRessourcesImp RessourcesPlanningRencontre(IRencontresImp& rencontres, std::int32_t choix, std::int32_t genre) {
  TTableRessourcesImp table(16);
  TListeRessourcesRencontreImp::AjouterRessources(rencontres, choix, genre, table);
  // A teacher table is returned as it is, even empty; the check at the end concerns parents alone.
  if (genre == GenreRencontreProfesseurs) return table;
  if (genre == GenreRencontreEleves) {
    // The table holds pupils up to this point and is replaced by their parents, because the
    // plannings are addressed to them.
    table = ResponsablesDestinatairesRencontre(rencontres.Base(), table);
  } else {
    TListeRessourcesRencontreImp::FiltrerResponsables(rencontres, table, rencontres.SessionCourante());
  }
  if (table.Nombre() == 0)
    throw EExceptionImpressionAnnoncee("Aucun responsable n'est désigné comme destinataire des courriers");
  return table;
}

// ---- Window envelopes

TPorteeMargesEnveloppe::TPorteeMargesEnveloppe(TRapport& rapport) : Rapport(rapport), Gardees(rapport.Options().Marges) {
  // The previous margins were copied in the initialiser list, before this assignment overwrites
  // them.
  Rapport.Options().Marges = TMarges{1.0, 1.0, 1.0, 1.0};
}

// Runs on exceptions as well, so the report gets its margins back however the scope ends. The
// report must outlive this object, and nested scopes unwind in reverse order.
TPorteeMargesEnveloppe::~TPorteeMargesEnveloppe() { Rapport.Options().Marges = Gardees; }

}  // namespace brevanor
