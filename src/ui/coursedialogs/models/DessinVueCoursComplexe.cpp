/*
 * Turns one line of the complex course view into drawing decisions and label text. Father-list and
 * session-list lines follow different rules, and DessinLigneVue combines the smaller functions
 * that map diagnostic causes to strips, pictures and red text. It reads only the line it is given,
 * so GroupeVia and RepartitionIncomplete of a father line must be filled beforehand, which
 * CompleterLignePere does from the base. The label functions and the room check query the base
 * themselves; LibelleGlisserVue and SallesInsuffisantesSeance also change shared state for the
 * length of the call.
 */
#include "ui/coursedialogs/models/DessinVueCoursComplexe.h"

#include "model/courses/Cours.h"
#include "model/courses/Effectifs.h"
#include "model/establishment/RepartitionCours.h"
#include "model/orders/TableGenre.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/coursedialogs/models/ChoixCoursComplexe.h"

namespace brevanor {

namespace {

// Any of these turns a resource's text red. CausesVerrou is a subset: a cause added only there
// would show a lock on a line that is not red.
constexpr TypeDiagnostics CausesOccupation =
    TypeDiagnostics::De({DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure});
constexpr TypeDiagnostics CausesVerrou = TypeDiagnostics::De({DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure});
// Cause 20 falls in the gap between the two ranges and does not turn the subject red.
constexpr TypeDiagnostics CausesMatiereRouge = TypeDiagnostics::Intervalle(14, 19) | TypeDiagnostics::Intervalle(21, 28);

bool estTitre(const TLigneVueCoursComplexe& l) { return l.Genre == TGenreLigneVue::Titre; }

}  // namespace

std::string_view CleTitreListeVue(std::uint8_t liste) {
  // Indexed by list kind, so the keys must stay in the order of the list constants. A kind past
  // the end gives an empty view instead of a read outside the array.
  static constexpr std::string_view cles[NombreListesFicheCours] = {
      "FicCrsCoMatieres", "FicCrsCoProfesseurs", "FicCrsCoGroupes", "FicCrsCoClasses", "FicCrsCoParties",
      "FicCrsCoSalles"};
  return liste < NombreListesFicheCours ? cles[liste] : std::string_view();
}

std::string_view SuffixeModaliteElection(std::uint32_t modalite) {
  static constexpr std::string_view s[] = {"(S)", "(O)", "(F)", "(N)"};
  // Modality 0 must be excluded before the subtraction, because the unsigned value would wrap to a
  // huge index. Modality 2 reads s[1], which is "(O)".
  return modalite >= 1 && modalite <= 4 ? s[modalite - 1] : std::string_view();
}

bool LigneVueGlissable(const TLigneVueCoursComplexe& ligne) {
  return !estTitre(ligne) && ligne.Ressource != 0 && ligne.Liste != ListeFicheMatieres &&
         ligne.Liste != ListeFicheProfesseurs;
}

TCouleurGlisserVue CouleurGlisserVue(TSourceGlisser source, TCibleDepot cible, bool seanceCible, bool grilleHorsCarte) {
  // Tested first, so the grid outside the cards gives blue whatever the value of cible.
  if (cible == TCibleDepot::ListeOrigine || grilleHorsCarte) return TCouleurGlisserVue::Bleu;
  if (cible == TCibleDepot::Carte) return TCouleurGlisserVue::Vert;
  // A session-list line over the session list, or a father line over a spot holding no session,
  // falls through to red.
  if (cible == TCibleDepot::ListeSeances && source == TSourceGlisser::ListePere && seanceCible)
    return TCouleurGlisserVue::Vert;
  return TCouleurGlisserVue::Rouge;
}

std::uint32_t CouleurGlisserRGB(TCouleurGlisserVue c) {
  switch (c) {
    case TCouleurGlisserVue::Bleu: return 0xFF0000u;
    case TCouleurGlisserVue::Vert: return 0x008000u;
    // Red shares the return after the switch, which also serves a value outside the enumeration.
    case TCouleurGlisserVue::Rouge: break;
  }
  return 0x0000FFu;
}

TBandeVue BandeRessource(TypeDiagnostics c) {
  // The tests go from the gravest cause to the mildest and the first match wins: a resource with
  // both causes 44 and 2 gets a red strip, not a green one.
  if (c.Contient(DiagIndisponibiliteDureRessource)) return TBandeVue::Rouge;
  if (c.Rencontre(TypeDiagnostics::De(
          {DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle})))
    return TBandeVue::Orange;
  if (c.Contient(DiagVoeuRessource)) return TBandeVue::Verte;
  return TBandeVue::Aucune;
}

TBandeVue BandeMatiere(TypeDiagnostics c) {
  // Same precedence as BandeRessource, but on the causes of the course itself.
  if (c.Contient(DiagIndisponibiliteCours) || c.Contient(DiagChoixSemaineCours)) return TBandeVue::Rouge;
  if (c.Contient(DiagIndisponibiliteSoupleCours)) return TBandeVue::Orange;
  if (c.Contient(DiagVoeuCours)) return TBandeVue::Verte;
  return TBandeVue::Aucune;
}

std::vector<TImageVue> ImagesDiagnosticVue(TypeDiagnostics c, bool matiere, bool demiPension, bool sites) {
  std::vector<TImageVue> r;
  // A subject line stops here with one picture at most; the rule table and both flags concern
  // resources only.
  if (matiere) {
    if (c.Contient(DiagRecreation)) r.push_back({"DiagFicheCoursMarron", 0});
    return r;
  }
  int x = 0;
  // This picture takes the first place and pushes the rest by 8 pixels. With it and cause 5, the
  // result is the guaranteed-orange picture at 0 and the yellow one at 8; with cause 5 alone,
  // yellow is at 0.
  if (c.Contient(DiagPlageHoraireGarantie)) {
    r.push_back({"DiagFicheCoursOrangeGaranti", 0});
    x = 8;
  }
  // The others share one position.
  struct TRegle {
    TypeDiagnostics Causes;
    const char* Image;
    bool DemiPension, Sites;
  };
  static constexpr TRegle regles[] = {
      {TypeDiagnostics::De({DiagDemiJourneeTravaillee}), "DiagFicheCoursViolet", false, false},
      {TypeDiagnostics::De({DiagJoursEcourtesGarantis}), "DiagFicheCoursOrange", false, false},
      {TypeDiagnostics::Intervalle(4, 11), "DiagFicheCoursJaune", false, false},
      {TypeDiagnostics::De({DiagSuccessionMatiere}), "DiagFicheCoursBleuClairSucc", false, false},
      {TypeDiagnostics::De({DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses}),
       "DiagFicheCoursMarronDemiPension", true, false},
      {TypeDiagnostics::Intervalle(33, 36), "DiagFicheCoursVert", false, false},
      {TypeDiagnostics::Intervalle(37, 39), "DiagFicheCoursRose", false, true},
  };
  for (const TRegle& g : regles) {
    // A rule tied to half-board or sites is skipped when its flag is off. Several rules may match,
    // giving several pictures at the same offset in table order.
    if ((g.DemiPension && !demiPension) || (g.Sites && !sites)) continue;
    if (c.Rencontre(g.Causes)) r.push_back({g.Image, x});
  }
  return r;
}

bool MatiereEnRouge(TypeDiagnostics c) { return c.Rencontre(CausesMatiereRouge); }

std::uint32_t CouleurMarquePartie(std::uint32_t couleurPartition) {
  return couleurPartition == CouleurPartitionMarquee ? CouleurFuchsia : CouleurLime;
}

// Works in stages with early returns: titles, then father lines, then session lines without
// causes. Fields a stage does not reach keep the defaults of TDessinLigneVue, so a new field needs
// a default that suits the earlier exits.
TDessinLigneVue DessinLigneVue(const TLigneVueCoursComplexe& l, std::uint32_t couleurPartition, bool demiPension,
                               bool sites) {
  TDessinLigneVue d;
  const bool pere = l.Vue == TListeVueCoursComplexe::Pere;
  const bool matiere = l.Liste == ListeFicheMatieres, professeur = l.Liste == ListeFicheProfesseurs;
  if (estTitre(l)) {
    d.Titre = true;
    d.AjoutItem = !pere && l.Liste != ListeFicheMatieres && !professeur;
    d.NombreGris = matiere || professeur;
    return d;
  }
  d.Gras = l.Liste != ListeFichePartiesDeClasse;
  d.NombreGris = matiere || professeur;
  const bool viaGroupe = l.GroupeVia != 0;
  // Subjects are grey only in the father list, while teachers and resources present through a
  // group are grey in both.
  d.Gris = pere ? (matiere || professeur || viaGroupe) : (professeur || viaGroupe);
  if (matiere) d.Modalite = SuffixeModaliteElection(l.Modalite);
  d.AfficherNombre = l.Liste != ListeFicheSalles || l.Nombre > 1;
  if (pere) {
    if (!matiere && !professeur && l.RepartitionIncomplete) d.ImageDroite = "PointDExclamation";
    if (l.Liste == ListeFichePartiesDeClasse) {
      d.MarquePartie = true;
      d.CouleurMarque = CouleurMarquePartie(couleurPartition);
    }
    // Father lines leave before any cause is read, so they get no red text, lock, strip or
    // diagnostic picture.
    return d;
  }
  if (!l.AvecCauses) return d;
  // The mask keeps the index at 0 or 1, the two entries of Causes. Text colour, lock and pictures
  // use this fortnight only; the strips below look at both.
  const TypeDiagnostics propre = l.Causes[l.QuinzaineCarte & 1];
  if (matiere) {
    d.Rouge = MatiereEnRouge(propre);
  } else {
    d.Rouge = propre.Rencontre(CausesOccupation);
    // When both lock causes are present the hard one decides, giving the red lock.
    if (propre.Rencontre(CausesVerrou))
      d.ImageDroite = propre.Contient(DiagOccupeVerrouilleDure) ? "VerrouRougePetit" : "VerrouVertPetit";
  }
  // A fortnight that is not covered keeps Aucune, even if its causes are set.
  for (int q = 0; q < 2; ++q)
    if (l.QuinzaineCouverte[q]) d.Bandes[q] = matiere ? BandeMatiere(l.Causes[q]) : BandeRessource(l.Causes[q]);
  d.Images = ImagesDiagnosticVue(propre, matiere, demiPension, sites);
  return d;
}

std::string LibelleLigneVue(TNetBase* base, const TLigneVueCoursComplexe& l, ICanevasTexte* canevas,
                            std::int32_t largeur, bool codesMatieres) {
  if (estTitre(l) || l.Ressource == 0) return {};
  if (l.Liste == ListeFicheMatieres) {
    if (l.Vue == TListeVueCoursComplexe::Pere) return TMatiere::LibelleDe(base, l.Ressource);
    std::string code = TMatiere::GetCode(base, l.Ressource);
    if (codesMatieres) code += " - " + TMatiere::LibelleDe(base, l.Ressource);
    return code;
  }
  std::string suffixe;
  // The group's name is handed to the label function as a suffix rather than appended afterwards,
  // so it is known when the label is fitted to the width.
  if (l.GroupeVia != 0 && (l.Liste == ListeFicheClasses || l.Liste == ListeFichePartiesDeClasse))
    suffixe = " [" + TAccesGroupes::GetNom(base, l.GroupeVia) + "]";
  return TLibellesRessources(base).LibelleAffichageRessource(GenreDeListeFicheCours(l.Liste), l.Ressource, canevas,
                                                             suffixe, false, 3,
                                                             canevas == nullptr ? LargeurSansLimite : largeur);
}

std::string LibelleGlisserVue(TNetBase* base, const TLigneVueCoursComplexe& l) {
  if (estTitre(l) || l.Ressource == 0) return {};
  if (l.Liste == ListeFicheMatieres) return TMatiere::LibelleDe(base, l.Ressource);
  const std::uint8_t genre = GenreDeListeFicheCours(l.Liste);
  const auto libelle = [&] {
    return TLibellesRessources(base).LibelleAffichageRessource(genre, l.Ressource, nullptr, {}, false, 2,
                                                               LargeurSansLimite);
  };
  // Only class parts depend on the naming format changed below; other kinds, or a base without
  // context, take the label directly.
  if (genre != GenrePartieDeClasse || base == nullptr || base->Contexte() == nullptr) return libelle();
  // The naming is put back also when the label throws.
  struct TNommageParties {
    // Format refers to the live setting while Ancien copies its value during initialisation,
    // before the assignment of 1 below.
    std::int32_t& Format;
    std::int32_t Ancien;
    ~TNommageParties() { Format = Ancien; }
  } nommage{EtatLibelles(*base->Contexte(), base->GetNumero()).FormatPartie,
            EtatLibelles(*base->Contexte(), base->GetNumero()).FormatPartie};
  nommage.Format = 1;
  // The returned string is built before nommage is destroyed, so the label still sees format 1.
  return libelle();
}

void CompleterLignePere(TNetBase* base, std::uint32_t pere, TLigneVueCoursComplexe& l) {
  // Both fields are reset before the early return, so a line that is filled again keeps nothing
  // from its previous resource.
  l.GroupeVia = 0;
  l.RepartitionIncomplete = false;
  if (estTitre(l) || l.Ressource == 0 || l.Liste < ListeFicheGroupes) return;
  const std::uint8_t genre = GenreDeListeFicheCours(l.Liste);
  if (genre == GenreClasse || genre == GenrePartieDeClasse) {
    std::uint32_t groupe = 0;
    // The group is taken over only when the call returns true. The question covers the whole year,
    // not the weeks on display.
    if (RessourceViaGroupe(base, genre, l.Ressource, pere, TypeDomaineHebdomadaire::AnneeEntiere(), &groupe))
      l.GroupeVia = groupe;
  }
  l.RepartitionIncomplete = RessourceIncompletementRepartie(base, genre, l.Ressource, pere);
}

// The room test receives no session number: it works on the current row of the course table, hence
// the move to the session and back. A missing table or session answers false, so no chevron is
// shown.
bool SallesInsuffisantesSeance(TNetBase* base, std::uint32_t seance, const TypeDomaineHebdomadaire& semaines) {
  TNetGenre* table = TCours::Table(base);
  if (table == nullptr || !TCours::Existe(base, seance)) return false;
  const std::uint32_t avant = TCours::Courant(base);
  if (!table->AllerA(seance)) return false;
  const bool insuffisantes = SallesTropPetitesSurPeriodes(base, semaines);
  // No move back is made when the table already stood on this session or when the earlier number
  // is 0.
  if (avant != 0 && avant != seance) (void)table->AllerA(avant);
  return insuffisantes;
}

}  // namespace brevanor
