/*
 * Turns the entries of a course sheet into six lists: texts, colours, counts, hints, linked rows,
 * and the checks made before a removal or a change. Callers number the lists from 1 while the
 * sheet numbers them from 0, and row 1 of a list is its empty creation entry, so data starts at
 * row 2. Names come through a source object and diagnostics through an environment object, both
 * with an implementation over an open base here. Most row functions go through entreeLigne, which
 * refuses rows that hold no entry of the list asked for. The functions on the sheet itself change
 * nothing in it; they return values, or update the state passed to them.
 */
#include "ui/coursedialogs/models/ListesFicheCours.h"

#include <algorithm>
#include <array>

#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/Contraintes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/coursedialogs/models/InformationsFicheCours.h"

namespace brevanor {

// ---- The source over an open base.

bool TSourceListesFicheCoursBase::MatiereNonDesignee(std::uint32_t matiere) {
  return matiere == TMatiere::NumeroVide(Base);
}
std::string TSourceListesFicheCoursBase::LibelleMatiere(std::uint32_t matiere) {
  return TMatiere::LibelleDe(Base, matiere);
}
std::string TSourceListesFicheCoursBase::CodeMatiere(std::uint32_t matiere) { return TMatiere::GetCode(Base, matiere); }
std::uint32_t TSourceListesFicheCoursBase::CouleurMatiere(std::uint32_t matiere) {
  return TMatiere::GetCouleur(Base, matiere);
}
std::string TSourceListesFicheCoursBase::LibelleRessource(std::uint8_t genre, std::uint32_t numero,
                                                          ICanevasTexte* canevas, std::int32_t largeur,
                                                          bool prenomProfesseur) {
  return TLibellesRessources(Base).LibelleAffichageRessource(genre, numero, canevas, {}, false,
                                                            prenomProfesseur ? 2 : 0, largeur);
}
std::string TSourceListesFicheCoursBase::NomGroupeDeSalles(std::uint32_t salle) {
  // Group 0 means the room belongs to no group; the empty name then keeps TexteLigneFicheCours
  // from adding brackets.
  const std::uint32_t groupe = TRelationSalles::GroupeDeSalle(Base, salle);
  return groupe == 0 ? std::string() : TAccesSalles::GetNom(Base, groupe);
}
std::uint32_t TSourceListesFicheCoursBase::Simultane(std::uint8_t genre, std::uint32_t numero) {
  // Only genres 0 and 4 can stand for several simultaneous resources. The 1 given for the others
  // makes the callers' "more than one" tests fail.
  return genre == 0 || genre == 4 ? NombreSimultaneRessource(Base, genre, numero) : 1;
}

// ---- Texts.

std::string_view SuffixeModaliteFicheCours(std::uint32_t modalite) {
  static constexpr std::array<std::string_view, 6> suffixes{"", " (S)", " (O)", " (F)", " (N)", " (X)"};
  // A modality past the table gives no suffix rather than a read outside it: 2 gives " (O)", 6
  // gives nothing.
  return modalite < suffixes.size() ? suffixes[modalite] : std::string_view();
}

namespace {

// The sheet's groups (not counting the empty entry).
std::uint32_t nombreGroupesFiche(const TypeFicheCours& fiche) {
  const std::uint32_t taille = fiche.TailleListe[ListeFicheGroupes];
  // The sizes are unsigned and include the empty entry, so a size of 0 must be caught before
  // subtracting 1 or it would wrap round.
  return taille > 0 ? taille - 1 : 0;
}

// The group suffix of a class or part entry: " [name]" of its one linked group, " [xxx]"
// with several, empty without.
std::string suffixeGroupes(ISourceListesFicheCours& source, const TypeElementFicheCours& e) {
  std::uint32_t nombre = 0, groupe = 0;
  // Only links of genre 1 count. The number kept is that of the last one met, which is enough
  // because it is used only when there is exactly one.
  for (std::uint32_t i = 0; i < NombreLiensElement(e); ++i) {
    std::uint8_t g = 0;
    std::uint32_t n = 0;
    if (LienElement(e, i, g, n) && g == 1) {
      ++nombre;
      groupe = n;
    }
  }
  if (nombre == 0) return {};
  return " [" + (nombre > 1 ? std::string("xxx") : source.LibelleRessource(1, groupe, nullptr, LargeurSansLimite, false)) +
         "]";
}

}  // namespace

std::string TexteLigneFicheCours(ISourceListesFicheCours& source, const TypeFicheCours& fiche,
                                 const TConfigFicheCours& config, const TEtatListesFicheCours& etat, int liste,
                                 std::uint32_t ligne, ICanevasTexte* canevas, std::int32_t largeur) {
  // Row 1 is the creation row and has no text here; row 0 is refused with it.
  if (liste < 1 || liste > NombreListesFiche || ligne <= 1) return {};
  const auto genreListe = static_cast<std::uint8_t>(liste - 1);
  const TypeElementFicheCours* e = ElementDeListeFicheCours(ligne, genreListe, fiche);
  // The entry found must belong to the list asked for, otherwise the text would come from a
  // neighbouring list.
  if (e == nullptr || e->Liste != genreListe) return {};
  if (genreListe == ListeFicheMatieres) {
    std::string t;
    // The code is put in front, as "code - label", only when both the list state and the
    // configuration ask for it. A subject not yet designated gets neither code nor label.
    if (source.MatiereNonDesignee(e->Numero)) t = TraduireOuCle("WinConstMatiereNonEncoreDesignee");
    else if (etat.CodesMatieres && config.AfficherCodeMatiere != 0)
      t = source.CodeMatiere(e->Numero) + " - " + source.LibelleMatiere(e->Numero);
    else t = source.LibelleMatiere(e->Numero);
    if (config.AfficherModaliteMatiere != 0) t += SuffixeModaliteFicheCours(e->Valeur);
    return t;
  }
  const std::uint8_t genre = GenreDeListeFicheCours(genreListe);
  // The first name is asked for with genre 0 only, and the canvas and width go along so that the
  // label can be fitted to the column.
  std::string t = source.LibelleRessource(genre, e->Numero, canevas, largeur,
                                          genre == 0 && config.AfficherPrenomProfesseur != 0);
  // An entry without a label still shows a text, so its row does not look like an empty one.
  if (t.empty()) t = TraduireOuCle("FicRubriAucun");
  // The group suffix of classes and parts appears only from two groups on the sheet, since with a
  // single group it would tell nothing apart. The room group is shown whenever there is one.
  if (genreListe == ListeFicheSalles) {
    const std::string groupe = source.NomGroupeDeSalles(e->Numero);
    if (!groupe.empty()) t += " (" + groupe + ")";
  } else if ((genreListe == ListeFicheClasses || genreListe == ListeFichePartiesDeClasse) &&
             nombreGroupesFiche(fiche) >= 2) {
    t += suffixeGroupes(source, *e);
  }
  return t;
}

// ---- The surroundings over the open base.

namespace {

std::vector<std::uint32_t> coursDeLaFiche(const TypeFicheCours& fiche) {
  std::vector<std::uint32_t> cours;
  // The sheet's courses are numbered from 1, hence the inclusive upper bound.
  for (std::int32_t i = 1; i <= fiche.Cours.GetNombreElements(); ++i) cours.push_back(fiche.Cours.Element(i));
  return cours;
}

// The weeks within `semaines` on which the course takes the class or part whole: its own
// relations to it, and those to the groups of which it is a component.
TypeDomaineHebdomadaire semainesPrisesEntier(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                             std::uint32_t numero, const TypeDomaineHebdomadaire& semaines) {
  using TRel = TRelationCoursRessource;
  TypeDomaineHebdomadaire prises = TRel::DomaineRessourceDansCours(base, cours, genre, numero, semaines);
  // A relation to a group may run over more weeks than those asked for, so its domain is cut down
  // to them before it joins the union.
  for (const std::uint32_t r : TRel::RelationsDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, semaines))
    if (TRelationGroupeComposante::EstComposanteDeGroupe(base, TRel::GetNumeroRessource(base, r), genre, numero))
      prises = prises | (TRel::GetDomaine(base, r) & semaines);
  return prises;
}

}  // namespace

bool TEnvironnementListesFicheCoursBase::PointSurGrille(int x, int y) {
  // Without windows, or without this callback, no point is on the grid.
  return Fenetres != nullptr && Fenetres->PointSurGrilleZoom && Fenetres->PointSurGrilleZoom(x, y);
}

bool TEnvironnementListesFicheCoursBase::OffrirDepotGrille(int liste, int x, int y) {
  // PointSurGrille answers true only when Fenetres is set, so the pointer can be followed after
  // it. The order of the two tests matters.
  if (!PointSurGrille(x, y) || !Fenetres->DeposerSurGrilleZoom) return false;
  return Fenetres->DeposerSurGrilleZoom(liste);
}

TFaitsModificationFiche TEnvironnementListesFicheCoursBase::FaitsModification() {
  TFaitsModificationFiche f;
  TNetBase* base = Dialogues.Base;
  // Without an open base and its context the default facts are returned.
  if (base == nullptr || base->Contexte() == nullptr) return f;
  const TypeFicheCours& fiche = Dialogues.FicheCours();
  // Each callback is tested before it is called. Several calendars count as displayed only when
  // the grid window is open as well.
  if (Fenetres != nullptr) {
    f.TypeGroupeTravail = Fenetres->TypeGroupeTravail ? Fenetres->TypeGroupeTravail() : 0;
    f.PlusieursCalendriersAffiches = Fenetres->GrilleZoomOuverte && Fenetres->GrilleZoomOuverte() &&
                                     Fenetres->GrilleZoomMultiCalendriers && Fenetres->GrilleZoomMultiCalendriers();
  }
  f.NombrePeriodes = static_cast<std::uint32_t>(TPeriode::Periodes(base).size());
  const TDomaineAffiche& affiche = DomaineAffiche(*base->Contexte(), base->GetNumero());
  const std::uint32_t periode = affiche.PeriodeCourante;
  // The current period may no longer exist in the base, so its existence is checked before its
  // state and its name are read.
  f.PeriodeActiveCloturee = TPeriode::Existe(base, periode) && TPeriode::EstCloturee(base, periode);
  f.NomPeriodeActive = TPeriode::Existe(base, periode) ? TPeriode::GetNom(base, periode) : std::string();
  for (const std::uint32_t c : TPeriode::CalendriersDeLaPeriode(base, periode))
    f.CalendriersPeriodeActive.push_back(TCalendrier::GetNom(base, c));

  const std::vector<std::uint32_t> cours = coursDeLaFiche(fiche);
  f.NombreCours = static_cast<std::uint32_t>(cours.size());
  // Both flags start true and one course is enough to bring either down.
  bool toutesVides = true, toutesCloturees = true;
  std::uint32_t calendrier = 0;
  bool plusieurs = false;
  for (std::size_t i = 0; i < cours.size(); ++i) {
    const std::uint32_t c = cours[i];
    // The two readings differ only in their last flag. A course counts as closed on the displayed
    // weeks when the second is empty, while the first tells whether it has weeks there at all.
    const TypeDomaineHebdomadaire avec = TCours::GetSemainesDansDomaine(base, c, affiche.Domaine, false, false);
    const TypeDomaineHebdomadaire ouvertes = TCours::GetSemainesDansDomaine(base, c, affiche.Domaine, false, true);
    toutesVides = toutesVides && avec.EstVide();
    toutesCloturees = toutesCloturees && ouvertes.EstVide();
    const std::uint8_t etat = TCours::GetEtat(base, c);
    // The state test is a range, so it relies on the order of the EC_ constants. It picks out a
    // placed course whose own domain shares no week with the open ones.
    if (etat >= EC_Impose && etat <= EC_Pose && (TCours::GetDomaine(base, c) & ouvertes).EstVide())
      f.PlaceSansSeance = true;
    const std::uint32_t cal = TCours::GetCalendrier(base, c);
    // The first course sets the calendar to compare with. Calendars 3, 3, 5 raise plusieurs, and
    // the calendar name is then left unset.
    if (i == 0) calendrier = cal;
    else if (cal != calendrier) plusieurs = true;
  }
  // A sheet without courses leaves both flags true, hence the test on cours. Weeks that are all
  // missing are reported by the first fact only, so the two facts are never true together.
  f.SemainesVides = !cours.empty() && toutesVides;
  f.SemainesToutesCloturees = !cours.empty() && !toutesVides && toutesCloturees;
  if (!plusieurs && calendrier != 0) f.CalendrierDuCours = TCalendrier::GetNom(base, calendrier);
  return f;
}

bool TEnvironnementListesFicheCoursBase::RessourceCouverte(std::uint8_t genre, std::uint32_t numero) {
  // Only classes and class parts can be partly covered. Any other genre, and the lack of a base,
  // answer true so that DessinColonne1FicheCours does not grey the row.
  if (genre != GenreClasse && genre != GenrePartieDeClasse) return true;
  TNetBase* base = Dialogues.Base;
  if (base == nullptr) return true;
  const TypeFicheCours& fiche = Dialogues.FicheCours();
  // An empty sheet domain stands for the whole year.
  const TypeDomaineHebdomadaire semaines = fiche.Domaine.EstVide() ? TypeDomaineHebdomadaire::AnneeEntiere()
                                                                  : fiche.Domaine;
  // A part is also taken when its whole class is, so the class is needed for the second reading
  // below.
  const std::uint32_t classe = genre == GenrePartieDeClasse ? TAccesPartiesDeClasse::GetClasse(base, numero) : 0;
  for (const std::uint32_t c : coursDeLaFiche(fiche)) {
    const TypeDomaineHebdomadaire siennes = TCours::GetSemainesDansDomaine(base, c, semaines, false, false);
    // A course without weeks in the domain proves nothing either way. When this holds for all of
    // them the answer is false.
    if (siennes.EstVide()) continue;
    TypeDomaineHebdomadaire prises = semainesPrisesEntier(base, c, genre, numero, semaines);
    if (classe != 0) prises = prises | semainesPrisesEntier(base, c, GenreClasse, classe, semaines);
    // One course whose weeks are all taken is enough. With a course on weeks 1 to 10, the part
    // taken on 1 to 5 and its class on 6 to 10, nothing is left over and the part is covered.
    if (!prises.EstVide() && (siennes - prises).EstVide()) return true;
  }
  return false;
}

// ---- Titles and gestures.

std::string_view CleTitreListeFicheCours(int liste) {
  // The keys follow the order of the lists, so list 1 reads index 0. A number outside 1 to 6 gives
  // an empty key.
  static constexpr std::array<std::string_view, NombreListesFiche> cles{
      "FicRubriMatieres", "FicRubriProfesseurs", "FicRubriGroupes", "FicRubriClasses", "FicRubriParties",
      "FicRubriSalles"};
  return liste >= 1 && liste <= NombreListesFiche ? cles[static_cast<std::size_t>(liste - 1)] : std::string_view();
}

bool CreationOfferteFicheCours(const TEtatListesFicheCours& etat, int liste) {
  // The subject list never offers a creation. When only the children may change, the room list
  // alone keeps its creation row; ListeFicheSallesUn is compared with the list number counted from
  // 1.
  return liste >= 2 && liste <= NombreListesFiche && etat.Modifiable && !etat.Consultation &&
         (!etat.FilsSeulement || liste == ListeFicheSallesUn);
}

bool SuppressionPermiseFicheCours(const TEtatListesFicheCours& etat, int liste) {
  if (etat.Consultation) return false;
  // Follows the same children rule as the creation but looks neither at Modifiable nor at the
  // bounds of the list, which SuppressionFicheCours checks before calling it.
  return !(etat.FilsSeulement && liste != ListeFicheSallesUn);
}

// ---- Cells.

namespace {

// The strict lookup behind the row functions: null for a list out of range, for the creation row,
// for a row past the list's size and for an entry of another list. With a size of 3 only rows 2
// and 3 give an entry.
const TypeElementFicheCours* entreeLigne(const TypeFicheCours& fiche, int liste, std::uint32_t ligne) {
  if (liste < 1 || liste > NombreListesFiche || ligne <= 1) return nullptr;
  const auto genreListe = static_cast<std::uint8_t>(liste - 1);
  const TypeElementFicheCours* e = ElementDeListeFicheCours(ligne, genreListe, fiche);
  return e != nullptr && e->Liste == genreListe && ligne <= fiche.TailleListe[genreListe] ? e : nullptr;
}

}  // namespace

TypeDiagnostics CausesLigneFicheCours(IEnvironnementListesFicheCours& env, const TypeFicheCours& fiche, int liste,
                                      std::uint32_t ligne) {
  const TypeElementFicheCours* e = entreeLigne(fiche, liste, ligne);
  if (e == nullptr) return {};
  // A subject row stands for the course itself, so it shows the causes of the course; a resource
  // row shows its own, and the replacement flag goes along with the number.
  if (e->Liste == ListeFicheMatieres) return env.CausesCours();
  return env.CausesRessource(GenreDeListeFicheCours(e->Liste), e->Numero, e->EstRemplacement);
}

TDessinColonne1Fiche DessinColonne1FicheCours(ISourceListesFicheCours& source, IEnvironnementListesFicheCours& env,
                                              const TypeFicheCours& fiche, const TConfigFicheCours& config,
                                              const TEtatListesFicheCours& etat, int liste, std::uint32_t ligne,
                                              ICanevasTexte* canevas, std::int32_t largeur) {
  TDessinColonne1Fiche d;
  const TypeElementFicheCours* e = entreeLigne(fiche, liste, ligne);
  // A creation row, or one past the end, returns the default drawing.
  if (e == nullptr) return d;
  d.Texte = TexteLigneFicheCours(source, fiche, config, etat, liste, ligne, canevas, largeur);
  if (e->Liste == ListeFicheMatieres) {
    d.AvecPastille = config.AfficherCouleurMatiere != 0;
    if (d.AvecPastille) d.CouleurPastille = source.CouleurMatiere(e->Numero);
    // Causes are asked for only when there is a diagnostic source; without one the row is never
    // red.
    if (etat.SourceDiagnostic) {
      d.Causes = CausesLigneFicheCours(env, fiche, liste, ligne);
      d.Rouge = d.Causes.Rencontre(CausesRougesMatiere);
    }
    return d;
  }
  const std::uint8_t genre = GenreDeListeFicheCours(e->Liste);
  if (etat.SourceDiagnostic) {
    d.Causes = CausesLigneFicheCours(env, fiche, liste, ligne);
    // Must be settled before the lines below: the lock and causes need a red row, and the grey is
    // considered only when the row is not red.
    d.Rouge = d.Causes.Rencontre(CausesRougesRessource);
    d.VerrouEtCauses = d.Rouge && etat.GrilleZoomOuverte;
    // The count on the right is kept for entries of genre 0 or 4 that stand for more than one
    // resource, such as a room entry with a simultaneous count of 3.
    if ((genre == 0 || genre == 4) && source.Simultane(genre, e->Numero) > 1) d.NombreADroite = e->Nombre;
  }
  if ((e->Liste == ListeFicheClasses || e->Liste == ListeFichePartiesDeClasse) && !d.Rouge)
    d.Gris = !env.RessourceCouverte(genre, e->Numero);
  return d;
}

std::string TexteColonne2FicheCours(ISourceListesFicheCours& source, const TypeFicheCours& fiche, int liste,
                                    std::uint32_t ligne) {
  const TypeElementFicheCours* e = entreeLigne(fiche, liste, ligne);
  if (e == nullptr) return {};
  const bool plusieursCours = fiche.Cours.GetNombreElements() > 1;
  const bool simultane =
      e->Liste != ListeFicheMatieres && source.Simultane(GenreDeListeFicheCours(e->Liste), e->Numero) > 1;
  // With several courses each row shows its count, even 1. With a single course a count of 1 is
  // shown only if the resource can be simultaneous: an ordinary teacher gives an empty cell, a
  // room entry standing for three rooms gives "1".
  if (plusieursCours || (e->Numero != 0 && (e->Nombre > 1 || simultane))) return std::to_string(e->Nombre);
  return {};
}

std::string TitreColonne2FicheCours(const TypeFicheCours& fiche, int liste) {
  if (liste < 1 || liste > NombreListesFiche) return {};
  const std::uint32_t taille = fiche.TailleListe[static_cast<std::size_t>(liste - 1)];
  // The creation entry is not counted: a size of 3 gives "2", and both 1 and 0 give "0".
  return std::to_string(taille > 0 ? taille - 1 : 0);
}

// ---- Diagnostic slots.

bool DiagnosticACreerFicheCours(const TEtatListesFicheCours& etat, bool unSeulCours, int colonne) {
  // Without a diagnostic source only the first column gets one, and only when the sheet holds a
  // single course.
  return etat.SourceDiagnostic || (colonne == 0 && unSeulCours);
}

TPlaceDiagnosticFiche PlacerDiagnosticFicheCours(int ligne, int colonne, int ligneHaut, int hauteurListe,
                                                 const std::vector<int>& hauteursLignes,
                                                 const std::vector<int>& largeursColonnes, int largeurTrait,
                                                 bool aDroite, int largeurAffichage, int hauteurDefaut) {
  // Returned as it stands, not visible, for a row scrolled above the top one, a column that does
  // not exist or a place below the list.
  TPlaceDiagnosticFiche p;
  const auto hauteur = [&](int r) {
    return r >= 0 && r < static_cast<int>(hauteursLignes.size()) ? hauteursLignes[static_cast<std::size_t>(r)]
                                                                  : hauteurDefaut;
  };
  // The fixed creation row stays at the top; the data rows scroll from the top row.
  if (ligne < 1 || ligne < ligneHaut || colonne < 0 || colonne >= static_cast<int>(largeursColonnes.size())) return p;
  int haut = hauteur(0) + largeurTrait;
  // Adds the rows between the top row and the one asked for, each with its grid line. With heights
  // of 19 and a line of 1, the top row sits at 20 and the next one at 40.
  for (int r = ligneHaut; r < ligne; ++r) haut += hauteur(r) + largeurTrait;
  // Only the upper edge is tested, so a row cut off by the bottom of the list still gets its
  // place.
  if (haut >= hauteurListe) return p;
  int gauche = 0;
  for (int c = 0; c < colonne; ++c) gauche += largeursColonnes[static_cast<std::size_t>(c)] + largeurTrait;
  // Lines the display up with the right edge of the column. With columns of 120 and 30, a line of
  // 1 and a display 16 wide, column 1 starts at 121 and the display at 121 + 30 - 16 = 135.
  if (aDroite) gauche += largeursColonnes[static_cast<std::size_t>(colonne)] - largeurAffichage;
  p.Visible = true;
  p.Gauche = gauche;
  p.Haut = haut;
  p.Hauteur = hauteurDefaut;
  return p;
}

// ---- Selection, removal, creation.

std::vector<std::uint32_t> LignesRessourceFicheCours(const TypeFicheCours& fiche, std::uint8_t genre,
                                                     std::uint32_t numero) {
  std::vector<std::uint32_t> lignes;
  const std::uint8_t liste = ListeDeGenreFicheCours(genre);
  // Starts at 2 to step over the creation entry. The same resource may fill several rows, and all
  // of them are returned.
  for (std::uint32_t r = 2; r <= fiche.TailleListe[liste]; ++r) {
    const TypeElementFicheCours* e = ElementDeListeFicheCours(r, liste, fiche);
    if (e != nullptr && e->Numero == numero) lignes.push_back(r);
  }
  return lignes;
}

std::vector<TLigneListeFiche> LignesLieesFicheCours(const TypeFicheCours& fiche, int liste, std::uint32_t ligne) {
  std::vector<TLigneListeFiche> lignes;
  const TypeElementFicheCours* e = entreeLigne(fiche, liste, ligne);
  // Links are followed only from the lists between groups and class parts, a test that relies on
  // those list numbers being consecutive.
  if (e == nullptr || e->Liste < ListeFicheGroupes || e->Liste > ListeFichePartiesDeClasse) return lignes;
  for (std::uint32_t i = 0; i < NombreLiensElement(*e); ++i) {
    std::uint8_t genre = 0;
    std::uint32_t numero = 0;
    if (!LienElement(*e, i, genre, numero)) continue;
    // The sheet's list number goes back to the one counted from 1 that callers use.
    const int listeLiee = ListeDeGenreFicheCours(genre) + 1;
    for (const std::uint32_t r : LignesRessourceFicheCours(fiche, genre, numero)) {
      const TLigneListeFiche l{listeLiee, r};
      // Two links may lead to the same row; it is kept once, at its first place.
      if (std::find(lignes.begin(), lignes.end(), l) == lignes.end()) lignes.push_back(l);
    }
  }
  return lignes;
}

void SelectionListeFicheCours(const TypeFicheCours& fiche, TEtatListesFicheCours& etat, int liste,
                              std::uint32_t premiereLigne) {
  // The subject list does not take part in the selection: the state keeps what it held.
  if (liste <= 1 || liste > NombreListesFiche) return;
  const std::uint8_t genre = GenreDeListeFicheCours(static_cast<std::uint32_t>(liste - 1));
  const TypeElementFicheCours* e = premiereLigne == 0 ? nullptr : entreeLigne(fiche, liste, premiereLigne);
  etat.ListeSelectionnee = genre;
  // With no row selected, or only the creation row, the list is remembered but the resource
  // becomes 0.
  etat.RessourceSelectionnee = e != nullptr ? e->Numero : 0;
}

std::optional<TSuppressionFiche> SuppressionFicheCours(const TypeFicheCours& fiche, const TEtatListesFicheCours& etat,
                                                       int liste, std::uint32_t ligne, bool parGlisser,
                                                       bool dansFenetre) {
  if (liste < 2 || liste > NombreListesFiche) return std::nullopt;
  if (!SuppressionPermiseFicheCours(etat, liste) || !etat.SuppressionActive) return std::nullopt;
  // A row dragged and let go inside the window is not removed; only a drop outside counts.
  if (parGlisser && dansFenetre) return std::nullopt;
  if (ligne < 1 || ligne > fiche.TailleListe[static_cast<std::size_t>(liste - 1)]) return std::nullopt;
  // The row over all the lists: 1 + the rows of the lists before it + its row from 0.
  std::uint32_t globale = 1 + (ligne - 1);
  // With list sizes of 2 and 3, row 3 of list 2 becomes 1 + 2 + 2 = 5, which is Elements[4].
  for (int k = 0; k < liste - 1; ++k) globale += fiche.TailleListe[static_cast<std::size_t>(k)];
  std::uint8_t listeLigne = 0;
  if (ListeDeLigneFicheCours(globale, fiche, listeLigne)) return std::nullopt;  // a creation row
  // Checked before the access below, because the row found is one more than the index into
  // Elements.
  if (globale < 1 || globale > fiche.NbElements()) return std::nullopt;
  const TypeElementFicheCours& e = fiche.Elements[globale - 1];
  if (ElementEstVide(e)) return std::nullopt;
  return TSuppressionFiche{GenreDeListeFicheCours(e.Liste), e.Numero};
}

std::optional<std::string> MessageModificationImpossibleFiche(const TFaitsModificationFiche& faits) {
  // Nothing is reported outside work groups 4 and 5, or with a single period. Past this point some
  // message is always returned, and the order of the tests decides which fact wins when several
  // hold.
  if ((faits.TypeGroupeTravail != 4 && faits.TypeGroupeTravail != 5) || faits.NombrePeriodes <= 1)
    return std::nullopt;
  if (faits.PlusieursCalendriersAffiches)
    return TraduireOuCle("FicRubriPasDeModificationEnAffichageMulticalendrierAvecPeriodesDifferentes");
  if (faits.PeriodeActiveCloturee) return TraduireOuCle("FicRubriPeriodeActiveCloturee") + " " + faits.NomPeriodeActive;
  if (faits.SemainesVides) return TraduireOuCle("FicRubriEnsemblePeriodesCloturees");
  if (faits.SemainesToutesCloturees)
    return TraduireOuCle(faits.NombreCours > 1 ? "FicRubriLesCoursSansSceanceSurPeriode"
                                               : "FicRubriUnCoursSansSceanceSurPeriode");
  if (faits.PlaceSansSeance) return TraduireOuCle("FicRubriUnCoursSansSceanceSurPeriode");
  // The last resort when no earlier fact explains the refusal: the course's calendar is set
  // against those of the active period, the heading is plural from two calendars on, and the names
  // are joined with commas.
  std::string t = TraduireOuCle("FicRubriCalendrierDuCours") + " : " + faits.CalendrierDuCours + "\n" +
                  TraduireOuCle(faits.CalendriersPeriodeActive.size() > 1 ? "FicRubriCalendriersPeriodeActive"
                                                                          : "FicRubriCalendrierPeriodeActive") +
                  " : ";
  for (std::size_t i = 0; i < faits.CalendriersPeriodeActive.size(); ++i)
    t += (i > 0 ? ", " : "") + faits.CalendriersPeriodeActive[i];
  return t;
}

// ---- Dragged row and hints.

std::string TexteFantomeFicheCours(ISourceListesFicheCours& source, const TypeFicheCours& fiche,
                                   const TConfigFicheCours& config, int liste, std::uint32_t ligne) {
  const TypeElementFicheCours* e = entreeLigne(fiche, liste, ligne);
  if (e == nullptr) return {};
  // The dragged text is shorter than the row's: no code, modality or group suffix, and no width
  // limit on a resource's label.
  if (e->Liste == ListeFicheMatieres) return source.LibelleMatiere(e->Numero);
  const std::uint8_t genre = GenreDeListeFicheCours(e->Liste);
  return source.LibelleRessource(genre, e->Numero, nullptr, LargeurSansLimite,
                                 genre == 0 && config.AfficherPrenomProfesseur != 0);
}

std::pair<std::uint32_t, std::uint32_t> CouleursFantomeFicheCours(TZoneFantomeFiche zone, bool suppressionPermise) {
  // These values hold blue in the high byte and red in the low one, so 0x0000FF is red and
  // 0x800000 is navy.
  constexpr std::uint32_t marine = 0x800000, vert = 0x8000, rouge = 0x0000FF, blanc = 0xFFFFFF;
  switch (zone) {
    case TZoneFantomeFiche::Liste: return {marine, blanc};
    case TZoneFantomeFiche::Grille: return {vert, blanc};
    // Anywhere else a drop means removal, so red appears only when removal is permitted; otherwise
    // the colour stays that of the list.
    default: return {suppressionPermise ? rouge : marine, blanc};
  }
}

std::string_view CleIndicationFicheCours(int liste, TypeDiagnostics causes) {
  // Per list 2 to 6, then the room list at its peak: occupied, green lock, red lock.
  static constexpr std::array<std::array<std::string_view, 3>, 6> cles{{
      {"FicRubriProfOccupeCours", "FicRubriProfOccupeCoursVerrouVert", "FicRubriProfOccupeCoursVerrouRouge"},
      {"FicRubriGroupeOccupeCours", "FicRubriGroupeOccupeCoursVerrouVert", "FicRubriGroupeOccupeCoursVerrouRouge"},
      {"FicRubriClasseOccupeCours", "FicRubriClasseOccupeCoursVerrouVert", "FicRubriClasseOccupeCoursVerrouRouge"},
      {"FicRubriPartieOccupeCours", "FicRubriPartieOccupeCoursVerrouVert", "FicRubriPartieOccupeCoursVerrouRouge"},
      {"FicRubriSalleOccupeCours", "FicRubriSalleOccupeCoursVerrouVert", "FicRubriSalleOccupeCoursVerrouRouge"},
      {"FicRubriSallePicOccupeCours", "FicRubriSallePicOccupeCoursVerrouVert",
       "FicRubriSallePicOccupeCoursVerrouRouge"},
  }};
  if (liste < 2 || liste > NombreListesFiche) return {};
  // The tests run from weakest to strongest and each overwrites the one before, so a hard lock
  // wins over a soft one, and either wins over plain occupation. List 3 both occupied and hard
  // locked gives FicRubriGroupeOccupeCoursVerrouRouge.
  int marque = -1;
  if (causes.Contient(DiagOccupe) || causes.Contient(DiagOccupeCoursPrioritaire) || causes.Contient(DiagPicOccupation))
    marque = 0;
  if (causes.Contient(DiagOccupeVerrouilleSouple)) marque = 1;
  if (causes.Contient(DiagOccupeVerrouilleDure)) marque = 2;
  if (marque < 0) return {};
  std::size_t rang = static_cast<std::size_t>(liste - 2);
  // A peak in the room list uses the sixth line of texts; in the other lists it counts as plain
  // occupation. The largest row from the list number alone is 4, so the two never meet.
  if (liste == ListeFicheSallesUn && causes.Contient(DiagPicOccupation)) rang = 5;
  return cles[rang][static_cast<std::size_t>(marque)];
}

}  // namespace brevanor
