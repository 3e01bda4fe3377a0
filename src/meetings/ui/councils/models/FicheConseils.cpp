/*
 * Turns the occupation of the selected councils into the card's rows and answers what the card
 * shows or allows for them. ContenuDeOccupation builds the sections, each led by its header row,
 * and the row functions take their lines from that content. Most section rules come from the
 * RubriquesFicheConseils table, indexed by section, which is why an index is checked or reduced
 * before use. The functions keep no state between calls; the one thing changed for the caller is
 * the remembered line passed to RestaurerLigneFicheConseils.
 */
#include "meetings/ui/councils/models/FicheConseils.h"

#include <algorithm>

#include "core/objects/Format.h"

#include "kernel/Traduire.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/ui/councils/models/ListeSessionsConseil.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/courses/Cours.h"
#include "model/reference/LibellesRessources.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

namespace {

// The section of an occupation genre (the same order).
constexpr std::uint8_t fcRubriqueDeGenre(std::uint8_t genre) { return genre; }

}  // namespace

// Both teacher sections share one resource genre. TexteLigneFicheConseils treats any answer other
// than 0xFF as a resource, so a section of people has to fall through to the default.
std::uint8_t GenreDeRubrique(std::uint8_t rubrique) {
  switch (rubrique) {
    case RFC_ProfPrincipal:
    case RFC_Professeurs: return GenreProfesseur;
    case RFC_Classe: return GenreClasse;
    case RFC_Salle: return GenreSalle;
    default: return 0xFF;
  }
}

std::uint8_t GenreParticipantDeRubrique(std::uint8_t rubrique) {
  switch (rubrique) {
    case RFC_President: return GPC_President;
    case RFC_Delegues: return GPC_Eleve;
    case RFC_Parents: return GPC_ParentDEleve;
    case RFC_Autres: return GPC_Autre;
    default: return 0;
  }
}

TContenuFicheConseils ContenuDeOccupation(const TypeOccupationConseils& occupation) {
  TContenuFicheConseils c;
  c.Session = occupation.Session();
  c.Places = occupation.Places();
  c.Conseils = occupation.Conseils();
  c.MaximumDepasse = occupation.MaximumSimultaneAtteint();
  // Pushed first, so index 0 is the header and elements start at 1; NombreElements subtracts this
  // row.
  for (std::uint8_t r = 0; r < NombreRubriquesFicheConseils; ++r) c.Rubriques[r].push_back({.Rubrique = r});
  for (const TypeParticipantOccupation& p : occupation.Participants()) {
    // The occupation's own header entries are skipped because each section already has one. The
    // genre then serves as an array index, so larger values must stop here.
    if (p.EstEnTete() || p.Genre >= NombreRubriquesFicheConseils) continue;
    // The last section holds the room only.
    if (p.Genre == GPO_Ressource && p.GenreRessource != GenreSalle) continue;
    const std::uint8_t r = fcRubriqueDeGenre(p.Genre);
    c.Rubriques[r].push_back({.Element = p.Ressource,
                              .Rubrique = r,
                              .Obligatoire = p.NombreObligatoire,
                              .Presence = p.NombreOccurrences,
                              .Diagnostics = p.Drapeaux});
  }
  return c;
}

// The count excludes the header row. With SiVide the "+" goes away as soon as the section holds
// one element.
bool PlusVisible(std::uint8_t rubrique, std::uint32_t nombreElements) {
  if (rubrique >= NombreRubriquesFicheConseils) return false;
  switch (RubriquesFicheConseils[rubrique].Plus) {
    case TPlusRubrique::Toujours: return true;
    case TPlusRubrique::SiVide: return nombreElements == 0;
    default: return false;
  }
}

TMarqueurLigne MarqueurLigne(const TLigneFicheConseils& ligne) {
  if (ligne.EnTete() || ligne.Rubrique >= NombreRubriquesFicheConseils) return {};
  switch (RubriquesFicheConseils[ligne.Rubrique].Marqueur) {
    case TMarqueurRubrique::Fixe: return {true, TImageMarqueur::PointBleu};
    case TMarqueurRubrique::SiObligatoire:
      return ligne.Obligatoire != 0 ? TMarqueurLigne{true, TImageMarqueur::PointBleu} : TMarqueurLigne{};
    // Compares the councils where the teacher is mandatory with those where he is present: 3 of 3
    // gives the blue point, 2 of 3 the grey one, 0 no picture.
    case TMarqueurRubrique::Obligation:
      if (ligne.Obligatoire == 0) return {};
      return {false, ligne.Obligatoire == ligne.Presence ? TImageMarqueur::PointBleu : TImageMarqueur::PointGris};
    default: return {};
  }
}

// For a mandatory element red is tested first, so being both unavailable and in another council
// gives red. For an optional one the same flags give orange at most, and OccObligatoireAilleurs
// alone leaves the list's own colour.
std::optional<std::uint32_t> CouleurNomLigne(bool obligatoire, std::uint8_t d) {
  if (obligatoire) {
    if ((d & (OccObligatoireAilleurs | OccIndisponible | OccCoursGenant)) != 0) return CouleurNomRouge;
    if ((d & (OccAutreConseil | OccAutreConseilVerrouille)) != 0) return CouleurNomOrange;
    return std::nullopt;
  }
  if ((d & (OccAutreConseil | OccAutreConseilVerrouille | OccIndisponible | OccCoursGenant)) != 0)
    return CouleurNomOrange;
  return std::nullopt;
}

// An empty answer means there is no place to judge, unlike 0, which is a diagnostic with no flag
// set.
std::optional<std::uint8_t> DiagnosticLigne(const TLigneFicheConseils& ligne, std::optional<std::uint32_t> place) {
  if (ligne.EnTete() || !place || *place >= ligne.Diagnostics.size()) return std::nullopt;
  return ligne.Diagnostics[*place];
}

TRequeteFicheConseils RequeteEdition(std::uint8_t rubrique, int colonne, bool enTete, std::size_t nombreConseils,
                                     bool consultation) {
  if (consultation || rubrique >= NombreRubriquesFicheConseils || nombreConseils == 0)
    return TRequeteFicheConseils::Rien;
  const TEditionRubrique e = RubriquesFicheConseils[rubrique].Edition;
  if (e == TEditionRubrique::Aucune) return TRequeteFicheConseils::Rien;
  // Delegates and parents can be edited for one council only: with two selected, a click asks for
  // nothing.
  if (e == TEditionRubrique::UnSeulConseil && nombreConseils >= 2) return TRequeteFicheConseils::Rien;
  // The first column of an element row switches the obligation. This is the only request the main
  // teacher's section can make, as the last line returns Rien for its other cells.
  if ((rubrique == RFC_ProfPrincipal || rubrique == RFC_Professeurs) && colonne == 0 && !enTete)
    return TRequeteFicheConseils::BasculerObligatoire;
  return rubrique == RFC_ProfPrincipal ? TRequeteFicheConseils::Rien : TRequeteFicheConseils::Editer;
}

bool RetraitPermis(std::uint8_t rubrique, bool consultation) {
  return !consultation && rubrique < NombreRubriquesFicheConseils && RubriquesFicheConseils[rubrique].Retrait;
}

bool PresenceAffichee(std::size_t nombreConseils, bool salleMultiple) { return nombreConseils != 1 || salleMultiple; }

// The client width follows the wider of head and list. With l = 1, no legend, a longest name of
// 60, labels of 200 and a left of 5: the name is raised to 88, the list is 167, the head 210, the
// client 254.
TLargeursFicheConseils CalculerLargeursFicheConseils(int nomLePlusLarge, int labelsEntete, int gaucheEntete,
                                                     int largeurLegende, int l) {
  constexpr int marqueur = 18, presence = 41, defilement = 15;
  TLargeursFicheConseils w;
  w.Nom = std::max(LargeurNomMinimale, nomLePlusLarge);
  w.Liste = marqueur + w.Nom + presence + defilement + 3 * l + 2;
  w.Entete = labelsEntete + 2 * gaucheEntete;
  w.Client = largeurLegende + 2 * 17 + std::max(w.Entete, w.Liste) + 10;
  // The name column takes whatever the head leaves.
  w.Nom = w.Client - 34 - marqueur - presence - defilement - largeurLegende - 3 * l - 2 - 10;
  return w;
}

int HauteurMinimaleFicheConseils(const std::array<std::uint32_t, NombreRubriquesFicheConseils>& lignes,
                                 int hauteurLigne, int hauteurEntete, int hauteurLegende, int basTitre,
                                 int hauteurPoignee) {
  int somme = 0;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    // Each list shows its rows between a one-pixel frame.
    somme += (lignes[i] < 2 ? 1 : 2) * hauteurLigne + 2;
    // Neighbouring lists share a border line. Eight lists of one 16-pixel row give 8 * 18 - 7 =
    // 137.
    if (i > 0) somme -= 1;
  }
  somme += 1 + hauteurEntete + 3;
  // The legend stands beside the sections, so the taller of the two counts, not their sum.
  return std::max(somme, hauteurLegende) + basTitre + hauteurPoignee + 7;
}

// Edges that merely touch do not count as covering. For a council from 300 to 420, a card 250 wide
// moves to 50; one 350 wide would start at -50, so it goes to 420 if the screen is at least 770
// wide.
std::optional<int> GaucheHorsDuConseil(const TRectangleEcran& fiche, const TRectangleEcran& conseil, int largeurEcran) {
  const bool couvre = fiche.Gauche < conseil.Droite && conseil.Gauche < fiche.Droite && fiche.Haut < conseil.Bas &&
                      conseil.Haut < fiche.Bas;
  if (!couvre) return std::nullopt;
  if (conseil.Gauche - fiche.Largeur() >= 0) return conseil.Gauche - fiche.Largeur();
  if (conseil.Droite + fiche.Largeur() <= largeurEcran) return conseil.Droite;
  return std::nullopt;
}

// Returns null for other values, including the -1 that EnteteFicheConseils leaves when there is no
// single readable council; callers must test for it.
const char* ImageEtatConseil(std::int32_t etat) {
  switch (etat) {
    case EC_EnEchec: return "EtatEnEchec";
    case EC_Impose: return "VerrouRouge";
    case EC_ToujoursPose: return "VerrouVert";
    case EC_Pose: return "EtatPlace";
    case EC_NonPlace: return "EtatNonPlace";
    default: return nullptr;
  }
}

TEnteteFicheConseils EnteteFicheConseils(TNetBase* base, const TContenuFicheConseils& contenu, bool legende) {
  TEnteteFicheConseils e;
  const std::size_t n = contenu.Conseils.size();
  e.Legende = legende && n == 1;
  std::string mot;
  if (n == 1) {
    TypeConseilDeClasse c;
    TypeCours cours;
    // If either read fails, the state stays -1 and the duration empty, while the title still
    // counts one council.
    if (TConseilDeClasse::Lire(base, contenu.Conseils[0], c) && TCours::Lire(base, c.Cours, cours)) {
      e.Etat = cours.Etat;
      e.DureeEtDate = TexteDureePlacesSession(base, c.Session, cours.Duree);
      // Only these states carry a date; a failed or unplaced council shows its duration alone.
      if (cours.Etat == EC_Impose || cours.Etat == EC_ToujoursPose || cours.Etat == EC_Pose) {
        e.DureeEtDate += " - " + TConseilDeClasse::TexteDateConseil(base, contenu.Conseils[0], "dddd d mmmm");
        // A step of the session without a time shows the date alone.
        const std::string heure = TConseilDeClasse::TexteHeureDebut(base, contenu.Conseils[0]);
        if (!heure.empty()) e.DureeEtDate += " " + TraduireOuCle("FicRubriA") + " " + heure;
      }
    }
    mot = TraduireOuCle("FicRbCnsConseil");
  } else {
    // Also taken with no council, giving a count and a total of 0. Places are added before being
    // turned into text: councils of 2 and 3 places give one duration for 5. A council whose course
    // cannot be read adds nothing.
    std::uint32_t places = 0;
    for (const std::uint32_t conseil : contenu.Conseils) {
      TypeCours cours;
      if (TCours::Lire(base, TConseilDeClasse::CoursDe(base, conseil), cours)) places += cours.Duree;
    }
    e.DureeEtDate = TraduireOuCle("FicRbCnsDureeCumulee") + " " + TexteDureePlacesSession(base, contenu.Session, places);
    mot = TraduireOuCle("FicRbCnsConseils");
  }
  e.Titre = std::to_string(n) + " " + mot;
  return e;
}

std::string TexteLigneFicheConseils(TNetBase* base, const TLigneFicheConseils& ligne, bool civilites) {
  // The remainder keeps the table index in range whatever section the line carries.
  if (ligne.EnTete()) return TraduireOuCle(RubriquesFicheConseils[ligne.Rubrique % NombreRubriquesFicheConseils].CleTitre);
  const std::uint8_t genre = GenreDeRubrique(ligne.Rubrique);
  if (genre != 0xFF) {
    const std::string t = TLibellesRessources(base).LibelleRessource(genre, ligne.Element, 0, 0);
    return t.empty() ? TraduireOuCle("FicRbCnsAucun") : t;
  }
  const std::uint8_t gp = GenreParticipantDeRubrique(ligne.Rubrique);
  std::string t;
  // Students get no civility even when the option is on. The space is added only after a civility
  // that is not empty, so the name never starts with a blank.
  if (civilites && gp != GPC_Eleve) {
    t = TParticipantConseil::GetLibelleCivilite(base, gp, ligne.Element);
    if (!t.empty()) t += ' ';
  }
  t += TParticipantConseil::GetNom(base, gp, ligne.Element);
  const std::string prenom = TParticipantConseil::GetPrenom(base, gp, ligne.Element);
  if (!prenom.empty()) t += ' ' + prenom;
  return t;
}

TBoutonsFicheConseils BoutonsFicheConseils(int largeurFiche, int largeurBouton, bool courrier, bool sms,
                                           bool consultation) {
  TBoutonsFicheConseils b;
  b.Fermer = largeurFiche - largeurBouton - 2;
  b.Legende = b.Fermer - largeurBouton - 3;
  b.SMS = b.Legende - largeurBouton - 3;
  // Letters move into the SMS button's place when that one is hidden. For a card of 300 and
  // buttons of 20 the lefts are 278, 255, 232 and 209, or 232 for letters without SMS. The SMS
  // left is computed either way, so AvecSMS must be consulted before using it.
  b.Courrier = (sms ? b.SMS : b.Legende) - largeurBouton - 3;
  b.AvecCourrier = courrier;
  b.AvecSMS = sms;
  b.Actifs = !consultation;
  return b;
}

std::string ReponsePublipostageFicheConseils(bool sms) {
  return Formater(TraduireOuCle("FicMenus_RS_CommandeNonDisponible"),
                  {TraduireOuCle(sms ? "FicRbCnsHintEnvoiSMS" : "FicRbCnsHintEnvoiCourrier")});
}

// Sections of 2, 1 and 4 rows put row 3 of section 2 at rank 2 + 1 + 3 = 6.
// RestaurerLigneFicheConseils walks the same order backwards, so the two must count alike.
std::uint32_t RangLigneFicheConseils(const TContenuFicheConseils& contenu, std::uint8_t rubrique, std::uint32_t ligne) {
  std::uint32_t rang = 0;
  for (std::uint8_t r = 0; r < rubrique && r < NombreRubriquesFicheConseils; ++r)
    rang += static_cast<std::uint32_t>(contenu.Rubriques[r].size());
  return rang + ligne;
}

std::optional<std::pair<std::uint8_t, std::uint32_t>> RestaurerLigneFicheConseils(const TContenuFicheConseils& contenu,
                                                                                  TLigneRetenueFicheConseils& retenue) {
  using TPlace = std::pair<std::uint8_t, std::uint32_t>;
  // Does no bounds check: both indexes must already be valid. The header test keeps an element of
  // 0 from matching.
  const auto tient = [&](std::uint8_t r, std::uint32_t i) {
    const TLigneFicheConseils& l = contenu.Rubriques[r][i];
    return !l.EnTete() && l.Element == retenue.Element;
  };
  // Rank 0 is the first section's header, so it can stand for no rank without hiding an element.
  if (retenue.Element != 0 && retenue.Rang != 0) {
    std::uint32_t rang = retenue.Rang;
    for (std::uint8_t r = 0; r < NombreRubriquesFicheConseils; ++r) {
      const std::uint32_t n = static_cast<std::uint32_t>(contenu.Rubriques[r].size());
      if (rang < n) {
        // The section is compared as well, since the same number may stand in another section, as
        // a teacher can in both teacher sections. Rank 6 over 2, 1 and 4 rows becomes 4, then 3,
        // and lands on row 3 of section 2. A mismatch falls through to the search below.
        if (r == retenue.Rubrique && tient(r, rang)) return TPlace{r, rang};
        break;
      }
      rang -= n;
    }
  }
  if (retenue.Element != 0 && retenue.Rubrique < NombreRubriquesFicheConseils)
    for (std::uint32_t i = 0; i < contenu.Rubriques[retenue.Rubrique].size(); ++i)
      if (tient(retenue.Rubrique, i)) {
        // The row has moved, so its new rank is stored for the next refresh to find it directly.
        retenue.Rang = RangLigneFicheConseils(contenu, retenue.Rubrique, i);
        return TPlace{retenue.Rubrique, i};
      }
  // Clears the memory so that an element coming back later is not selected again by surprise.
  retenue = {};
  return std::nullopt;
}

const std::vector<TLigneLegendeFicheConseils>& LegendeFicheConseils() {
  using I = TImageLegende;
  // Same values as CouleurNomRouge and CouleurNomOrange, which colour the names this legend
  // explains; change them together. In BGR, 39423 is 0x0099FF: red 255, green 153, blue 0.
  constexpr std::uint32_t rouge = 204, orange = 39423;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<TLigneLegendeFicheConseils> lignes = {
      {.Cle = "FicRbCnsTitreRouge", .Couleur = rouge, .Ecart = 0, .Titre = true},
      {.Cle = "FicRbCnsInfosRouge1", .Image = I::PointBleuEnRelief, .Avant = true, .Ecart = 4},
      {.Cle = "FicRbCnsInfosRouge2", .Image = I::PointBleu},
      {.Cle = "FicRbCnsInfosRouge3", .Image = I::CoursPrioritaire},
      {.Cle = "FicRbCnsInfosRouge4", .Image = I::CarreRouge},
      {.Cle = "FicRbCnsTitreOrange", .Couleur = orange, .Ecart = 8, .Titre = true},
      {.Cle = "FicRbCnsInfosOrange1", .Ecart = 4},
      {.Cle = "FicRbCnsInfosOrange2", .Image = I::PointBleu},
      {.Cle = "FicRbCnsInfosOrange3", .Image = I::CoursPrioritaire},
      {.Cle = "FicRbCnsInfosOrange4", .Image = I::CarreRouge},
      {.Cle = "FicRbCnsInfosOrange5", .Image = I::PointBleuEnRelief, .Avant = true, .Renvoi = true},
      {.Cle = "FicRbCnsInfosGrille", .Renvoi = true, .Ecart = 8},
      {.Cle = "FicRbCnsInfosDiagnostic1", .Image = I::PointBleuEnRelief, .Avant = true, .Ecart = 24, .Separateur = true},
      {.Cle = "FicRbCnsInfosDiagnostic2", .Image = I::PointBleu, .Avant = true, .Renvoi = true},
      {.Cle = "FicRbCnsInfosDiagnostic3", .Image = I::Verrou, .Avant = true},
      {.Cle = "FicRbCnsInfosDiagnostic4", .Image = I::CoursPrioritaire, .Avant = true},
      {.Cle = "FicRbCnsInfosDiagnostic5", .Image = I::CarreRouge, .Avant = true},
  };
  return lignes;
}

// EnteteFicheConseils applies the same condition to its Legende field; the two must agree.
bool LegendeAffichee(bool demandee, std::size_t conseils) { return demandee && conseils == 1; }

TFantomeFicheConseils FantomeFicheConseils(std::uint8_t rubrique, TZoneFantome zone, bool consultation) {
  TFantomeFicheConseils f;
  f.Fond = zone == TZoneFantome::Fiche ? 0x800000u : zone == TZoneFantome::Grille ? 0x008000u : 0x0000FFu;
  // Red does not by itself mean removal: a class dragged elsewhere gets the red ghost, but its
  // section forbids removal and Retire stays false, as it does for any section in consultation.
  f.Retire = zone == TZoneFantome::Ailleurs && RetraitPermis(rubrique, consultation);
  return f;
}

}  // namespace brevanor
