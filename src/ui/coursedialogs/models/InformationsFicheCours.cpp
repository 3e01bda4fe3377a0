#include "ui/coursedialogs/models/InformationsFicheCours.h"

#include <algorithm>
#include <cstdio>

#include "core/objects/Traduction.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCours.h"
#include "engine/models/SourcesModelesBase.h"
#include "model/courses/Cours.h"
#include "model/courses/Effectifs.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "ui/resources/courses/models/BarrePeriodes.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"

namespace brevanor {

namespace {

// The state pictures by course state 0 to 4.
constexpr const char* ImagesEtats[] = {"EtatEnEchec", "VerrouRouge", "VerrouVert", "EtatPlace", "EtatNonPlace"};

bool GroupeDonnees(std::uint8_t type) { return type == 4 || type == 5; }

}  // namespace

std::int32_t LargeurPeriodesFicheCours(std::uint32_t nombrePeriodesBase) {
  if (nombrePeriodesBase <= 1) return 1;
  const std::int32_t n = static_cast<std::int32_t>(nombrePeriodesBase - 1);
  return std::min(261, 1 + n * std::max(30 / n, 5));
}

// ---- The answers of a base.

TNetBase* TApplicationFicheCoursBase::Base() { return Contexte.BaseExistante(NumeroBase); }

std::uint32_t TApplicationFicheCoursBase::NombrePeriodesBase() {
  TNetBase* base = Base();
  return base == nullptr ? 0 : static_cast<std::uint32_t>(TPeriode::Periodes(base).size());
}

std::uint32_t TApplicationFicheCoursBase::NombrePeriodesCalendrier(std::uint32_t calendrier) {
  TNetBase* base = Base();
  return base == nullptr ? 0 : static_cast<std::uint32_t>(TPeriode::PeriodesDuCalendrier(base, calendrier, true).size());
}

std::vector<TColor> TApplicationFicheCoursBase::CouleursPeriodes(std::uint32_t cours,
                                                                 const TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = Base();
  TypeCours article;
  if (base == nullptr || !TCours::Lire(base, cours, article)) return {};
  const std::optional<std::vector<TPeriodeBarre>> periodes = PeriodesBarreCours(base, article);
  if (!periodes) return {};
  std::int32_t nombre = 0;
  return brevanor::CouleursPeriodes(*periodes, semaines, nombre);
}

bool TApplicationFicheCoursBase::EstCoEnseignement(std::uint32_t cours) {
  TNetBase* base = Base();
  TypeCours article;
  return base != nullptr && TCours::Lire(base, cours, article) && TCours::EstCoEnseignementDe(article);
}

std::uint32_t TApplicationFicheCoursBase::EffectifCours(std::uint32_t cours) {
  TNetBase* base = Base();
  TNetGenre* table = base == nullptr ? nullptr : TCours::Table(base);
  if (table == nullptr) return 0;
  const TPositionGardee position(table);
  return table->AllerA(cours) ? EffectifCoursCourant(base) : 0;
}

std::string TApplicationFicheCoursBase::LibelleFrequence(std::uint32_t cours, bool& souligne) {
  souligne = false;
  TNetBase* base = Base();
  TypeCours article;
  std::string texte;
  if (base != nullptr && TCours::Lire(base, cours, article)) LibelleFrequenceCours(base, article, texte, souligne);
  return texte;
}

std::uint8_t TApplicationFicheCoursBase::TypeGroupeTravail() {
  return Fenetres != nullptr && Fenetres->TypeGroupeTravail ? Fenetres->TypeGroupeTravail() : 0;
}

bool TApplicationFicheCoursBase::SemainesActivesOuvertesVides() {
  return Base() != nullptr && SemainesOuvertesPeriodeActive(Contexte, NumeroBase, 0).EstVide();
}

bool TApplicationFicheCoursBase::GrilleZoomOuverte() {
  return Fenetres != nullptr && Fenetres->GrilleZoomOuverte && Fenetres->GrilleZoomOuverte();
}

bool TApplicationFicheCoursBase::GrilleZoomMultiCalendriers() {
  return GrilleZoomOuverte() && Fenetres->GrilleZoomMultiCalendriers && Fenetres->GrilleZoomMultiCalendriers();
}

std::optional<std::uint32_t> TApplicationFicheCoursBase::NombrePlacesLibres(std::uint32_t cours) {
  (void)cours;
  return std::nullopt;
}

std::uint32_t TApplicationFicheCoursBase::PasParJour() {
  TNetBase* base = Base();
  return base == nullptr ? 1 : GrilleDeBase(base).PasParJour;
}

std::string TApplicationFicheCoursBase::NomJourOuvert(std::uint32_t jour) { return TJoursOuvres::NomJourOuvre(Contexte, jour); }

std::string TApplicationFicheCoursBase::TexteHeurePlace(std::uint32_t pas) {
  return TexteHeurePlaceBase(Contexte, NumeroBase, pas);
}

std::string TApplicationFicheCoursBase::FormaterDuree(std::uint32_t pas) {
  std::string texte;
  TOutilDuree::FormaterNombreDePas(Contexte, pas, texte);
  return texte;
}

// ---- The panel.

TInformationsFicheCours CalculerInformationsFicheCours(TContexteDialoguesCours& contexte, const TypeFicheCours& fiche,
                                                       IApplicationFicheCours& application, bool diagnostics) {
  TInformationsFicheCours r;
  const TConfigFicheCours& config = contexte.ConfigFicheCours;
  const std::uint32_t nombre = fiche.Cours.GetNombreElements();
  ISourceCours& source = contexte.Source();
  TCoursMoteur cours;
  const bool unSeul = nombre == 1 && source.LireCours(fiche.Cours.Element(1), cours);

  // The title.
  if (nombre != 0) r.Titre = std::to_string(nombre) + " ";
  r.Titre += TexteTraduit(unSeul ? (cours.Parente == 2 ? "FicRubriSeanceMinuscule" : "FicRubriCoursMinuscule")
                                 : "FicRubriCoursMinuscules");

  // The periods of the base, or of the one course's calendar.
  std::uint32_t periodes = application.NombrePeriodesBase();
  if (unSeul && cours.Calendrier != 0) periodes = application.NombrePeriodesCalendrier(cours.Calendrier);
  const std::uint32_t p = periodes == 0 ? 0 : periodes - 1;

  // The duration.
  r.Duree.Visible = nombre != 0 && config.AfficherDuree != 0;
  if (unSeul && cours.Parente == 1) {
    r.Duree.Texte = std::to_string(source.CoursFils(cours.Numero).size()) + " " + TexteTraduit("FicRubriSeances");
  } else if (nombre != 0) {
    r.Duree.Texte = application.FormaterDuree(fiche.Duree);
    if (nombre > 1) r.Duree.Texte = TexteTraduit("FicRubriDureeCumulee") + " " + r.Duree.Texte;
  }

  // Whether the courses may be changed in the active period.
  const std::uint8_t groupe = application.TypeGroupeTravail();
  if (GroupeDonnees(groupe)) r.Modifiable = !application.SemainesActivesOuvertesVides();
  else if (groupe == 10) r.Modifiable = false;

  if (!unSeul) return r;

  r.CoEnseignement = application.EstCoEnseignement(cours.Numero);
  const std::uint32_t effectif = application.EffectifCours(cours.Numero);
  r.Effectif.Visible = effectif != 0 && config.AfficherEffectif != 0;
  {
    char texte[64];
    std::snprintf(texte, sizeof texte, "%u", effectif);
    r.Effectif.Texte = std::string(texte) + " " + TexteTraduit("FicRubriEleves");
  }

  // The state picture: a child course shows its father's state.
  TCoursMoteur pere;
  const bool avecPere = cours.Parente == 2 && source.LireCours(cours.CoursPere, pere);
  const std::uint8_t etat = avecPere ? pere.Etat : cours.Etat;
  if (etat < std::size(ImagesEtats)) r.ImageEtat = ImagesEtats[etat];

  // The site.
  r.Site.Texte = application.NomSiteCours(cours.Numero, application.GrilleZoomMultiCalendriers() ? &fiche.Domaine : nullptr);
  r.Site.Visible = !r.Site.Texte.empty();

  // The place and the frequency.
  if (etat >= EtatImpose && etat <= EtatPose) {
    r.Place.Visible = config.AfficherDate != 0;
    const std::uint32_t place = cours.Place + (avecPere ? pere.Place : 0);
    const std::uint32_t pas = std::max<std::uint32_t>(application.PasParJour(), 1);
    r.Place.Texte = application.NomJourOuvert(place / pas);
    if (const std::string heure = application.TexteHeurePlace(place % pas); !heure.empty())
      r.Place.Texte += " " + TexteTraduit("FicRubriA") + " " + heure;
  }
  r.Frequence.Visible = config.AfficherFrequence != 0;
  r.Frequence.Texte = application.LibelleFrequence(cours.Numero, r.FrequenceSoulignee);

  // The free places.
  const std::optional<std::uint32_t> libres = application.NombrePlacesLibres(cours.Numero);
  r.PlacesLibres.Visible = cours.Parente != 2 && config.AfficherPlaceLibre != 0 && libres.has_value();
  if (libres) {
    r.PlacesLibres.Texte =
        std::to_string(*libres) + " " + TexteTraduit(*libres <= 1 ? "FicRubriPlaceLibre" : "FicRubriPlaceLibres");
    r.PlacesLibresRouge = diagnostics && *libres == 0;
  }

  // The active period and the period stripes.
  if (p != 0) {
    if (GroupeDonnees(groupe)) {
      const bool multi = application.GrilleZoomOuverte() && application.GrilleZoomMultiCalendriers();
      r.Modifiable = r.Modifiable && !multi && !application.NonModifiableSurPeriodeActive(cours.Numero);
      r.NonModifiable.Visible = !r.Modifiable;
      r.NonModifiable.Texte = TexteTraduit("FicRubriNonModifiables");
    }
    if (cours.DomainePotentiel != MotAnnee) {
      r.PeriodesAffichees = application.CouleursPeriodes(cours.Numero, DomaineDe(cours.DomainePotentiel));
      r.Periodes = !r.PeriodesAffichees.empty();
    }
  }
  return r;
}

TDispositionFicheCours DisposerInformationsFicheCours(const TInformationsFicheCours& infos,
                                                      const TMesuresFicheCours& m, int gaucheTitre) {
  TDispositionFicheCours d;
  const int h = m.HauteurLigne;
  auto largeur = [&](const std::string& t) { return m.LargeurTexte ? m.LargeurTexte(t) : 0; };
  if (!infos.ImageEtat.empty()) {
    const int x = gaucheTitre + m.LargeurTitre + 4, y = m.HautTitre + (m.HauteurTitre - m.HauteurImageEtat) / 2;
    d.ImageEtat = {x, y, x + m.LargeurImageEtat, y + m.HauteurImageEtat};
  }
  int y = 2, lignes = 2, plusLarge = 0;
  if (infos.NonModifiable.Visible) {
    d.NonModifiable = {8, y, 8 + largeur(infos.NonModifiable.Texte), y + h};
    plusLarge = d.NonModifiable.Right;
    y += h + 1;
    lignes = 3;
  }
  // One line: each value after another one is preceded by the separator.
  int x = 8;
  auto poser = [&](TRect& rect, int l) {
    rect = {x, y, x + l, y + h};
    x += l;
  };
  auto poserTexte = [&](TRect& rect, const std::string& texte, std::string* avecTiret) {
    std::string t = texte;
    if (avecTiret != nullptr) {
      if (x > 8) t = TiretFicheCours + t;
      *avecTiret = t;
    }
    poser(rect, largeur(t));
  };
  if (infos.Duree.Visible) poserTexte(d.Duree, infos.Duree.Texte, nullptr);
  if (infos.Place.Visible) poserTexte(d.Place, infos.Place.Texte, &d.TextePlace);
  if ((infos.Frequence.Visible || infos.Periodes) && x > 8) {
    d.Tiret1Visible = true;
    poserTexte(d.Tiret1, TiretFicheCours, nullptr);
  }
  if (infos.Frequence.Visible) poserTexte(d.Frequence, infos.Frequence.Texte, nullptr);
  if (infos.Frequence.Visible && infos.Periodes) {
    d.Tiret2Visible = true;
    poserTexte(d.Tiret2, TiretFicheCours, nullptr);
  }
  if (infos.Periodes) poser(d.Periodes, m.LargeurPeriodes);
  plusLarge = std::max(plusLarge, x);

  y += h + 1;
  x = 8;
  if (infos.PlacesLibres.Visible) poserTexte(d.PlacesLibres, infos.PlacesLibres.Texte, nullptr);
  if (infos.Site.Visible) poserTexte(d.Site, infos.Site.Texte, &d.TexteSite);
  if (infos.Effectif.Visible) poserTexte(d.Effectif, infos.Effectif.Texte, &d.TexteEffectif);
  if (infos.CoEnseignement) {
    const int gauche = x + 10;
    d.CoEnseignement = {gauche, y + h - m.HauteurCoEnseignement, gauche + m.LargeurCoEnseignement, y + h};
    x = d.CoEnseignement.Right;
  }
  plusLarge = std::max(plusLarge, x);

  d.HauteurInformations = lignes * (h + 1) + m.HauteurTitre + m.HautTitre + 10;
  d.LargeurInformations = plusLarge + 8;
  return d;
}

int LargeurColonne1FicheCours(const std::vector<TLigneMesuree>& lignes, bool grilleZoomOuverte, int largeurVerrou,
                              int largeurPeriodes) {
  int l = LargeurColonne1Minimum;
  for (const TLigneMesuree& ligne : lignes)
    l = std::max(l, ligne.LargeurTexte + (grilleZoomOuverte ? largeurVerrou + 2 : 12) +
                        (ligne.Matiere ? 15 : largeurPeriodes));
  return l;
}

int LargeurColonne2FicheCours(bool diagnostics, int largeurAffichageDiagnostic) {
  return diagnostics ? 2 * largeurAffichageDiagnostic + 2 : 30;
}

TLargeursFicheCours LargeursFicheCours(int marge, int largeurInformations, int colonne1, int colonne2, int colonne3,
                                       int largeurTrait) {
  TLargeursFicheCours l;
  l.LargeurMinimale =
      2 * marge + std::max(largeurInformations + 21, colonne2 + colonne1 + colonne3 + 2 * largeurTrait + 2) + 10;
  l.Colonne1 = l.LargeurMinimale - 2 * marge - colonne2 - colonne3 - 2 * largeurTrait - 2 - 10;
  return l;
}

int HauteurMinimaleFicheCours(const std::vector<int>& hauteursListes, int hauteurInformations, int hauteurPoignee) {
  int h = 0;
  for (std::size_t i = 0; i < hauteursListes.size(); ++i) h += hauteursListes[i] - (i == 0 ? 0 : 1);
  return h + 1 + hauteurInformations + hauteurPoignee + 4;
}

bool RetaillerFicheCours(int largeurMinimale, int hauteurMinimale, int cadreLargeur, int cadreHauteur, int& largeur,
                         int& hauteur, int largeurActuelle, int hauteurActuelle) {
  largeur = largeurMinimale + cadreLargeur;
  hauteur = std::max(hauteur, hauteurMinimale + cadreHauteur);
  return largeur != largeurActuelle || hauteur != hauteurActuelle;
}

TRect ZonePoigneeFicheCours(int largeurClient, int hauteurClient, int largeurImage, int hauteurImage) {
  const int gauche = (largeurClient - largeurImage) / 2, haut = hauteurClient - hauteurImage - 2;
  return {gauche, haut, gauche + largeurImage, haut + hauteurImage};
}

int CodeHitFicheCours(int x, int y, int hauteur, const TRect& poignee) {
  if (poignee.Contient(x, y) || y >= hauteur - 7) return HitFicheBas;
  if (y <= 3) return HitFicheHaut;
  return HitFicheDefaut;
}

TRect RectangleCoursGrilleFicheCours(std::uint32_t place, std::uint32_t duree, std::uint32_t pasParJour,
                                     int largeurColonne, int hauteurLigne, int largeurTitresLignes,
                                     int hauteurTitresColonnes, int hautPanel) {
  const std::uint32_t pas = std::max<std::uint32_t>(pasParJour, 1);
  const int colonne = static_cast<int>(place / pas);
  const int debut = static_cast<int>(place % pas);
  // A course ending with the day ends on the day's last row, not on its first.
  const int fin = std::min(debut + static_cast<int>(duree), static_cast<int>(pas));
  const int gauche = largeurTitresLignes + colonne * largeurColonne;
  const int haut = hautPanel + hauteurTitresColonnes + debut * hauteurLigne;
  return {gauche, haut, gauche + largeurColonne, hautPanel + hauteurTitresColonnes + fin * hauteurLigne};
}

int PlacerFicheCours(const TRect& fenetre, const TRect& cours, int gaucheBureau) {
  const bool recouvre = fenetre.Left < cours.Right && cours.Left < fenetre.Right && fenetre.Top < cours.Bottom &&
                        cours.Top < fenetre.Bottom;
  if (fenetre.Left > gaucheBureau + 10 && !recouvre) return fenetre.Left;
  if (fenetre.Left >= gaucheBureau + 10) {
    const int gauche = cours.Left - fenetre.Largeur();
    if (gauche >= gaucheBureau + 10) return gauche;
  }
  return gaucheBureau + 15;
}

}  // namespace brevanor
