#include "ui/coursedialogs/models/VueCoursComplexe.h"

#include <algorithm>

#include "model/courses/Cours.h"
#include "model/establishment/OccupationRessources.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/coursedialogs/models/GrilleCoursComplexe.h"

namespace brevanor {

std::vector<TLigneVueCoursComplexe> LignesVueCoursComplexe(
    const TypeFicheCours& fiche, TListeVueCoursComplexe vue, std::uint32_t seance,
    const std::function<std::uint32_t(std::uint8_t genre, std::uint32_t ressource)>& viaGroupe) {
  std::vector<TLigneVueCoursComplexe> lignes;
  for (std::uint8_t k = 0; k < NombreListesFicheCours; ++k) {
    TLigneVueCoursComplexe titre;
    titre.Vue = vue;
    titre.Liste = k;
    titre.Seance = vue == TListeVueCoursComplexe::Seance ? seance : 0;
    const std::size_t indiceTitre = lignes.size();
    lignes.push_back(titre);
    const std::uint32_t debut = fiche.DebutListe[k], taille = fiche.TailleListe[k];
    for (std::uint32_t i = debut; i < debut + taille && i <= fiche.NbElements(); ++i) {
      const TypeElementFicheCours& e = fiche.Elements[i - 1];
      if (e.Numero == 0 || e.Liste != k) continue;
      TLigneVueCoursComplexe l = titre;
      l.Genre = TGenreLigneVue::Entree;
      l.Ressource = e.Numero;
      l.Nombre = e.Nombre;
      l.Modalite = k == ListeFicheMatieres ? e.Valeur : 0;
      const std::uint8_t genre = GenreDeListeFicheCours(k);
      if (viaGroupe && (genre == GenreClasse || genre == GenrePartieDeClasse)) l.GroupeVia = viaGroupe(genre, e.Numero);
      lignes[indiceTitre].Nombre += e.Nombre;
      lignes.push_back(l);
    }
  }
  return lignes;
}

TChoixProfesseursVisibles ChoixProfesseursVisibles(std::size_t professeurs, int precedent) {
  TChoixProfesseursVisibles c;
  c.Items = ColonnesVisibles(professeurs);
  if (c.Items == 0) return c;
  c.Choix = precedent >= 1 && precedent <= c.Items ? precedent : c.Items;
  return c;
}

TBoutonsSeance BoutonsSeance(const TPropositionPlaceFils* proposition) {
  if (proposition == nullptr) return {};
  return {proposition->Debut.has_value(), proposition->ReglagesPropres, proposition->PlusieursProfesseurs};
}

TIssueVerrouSeances RegleVerrouSeances(TEtatVerrouSeances etat, bool depasse, bool demande, bool clic) {
  TIssueVerrouSeances r{etat, false};
  if (!depasse && etat.Automatique) {
    r.Etat = {false, false};
  } else if (demande) {
    r.Etat.Coche = true;
  } else if (depasse) {
    r.Message = clic;
    r.Etat.Automatique = etat.Automatique || (!clic && !etat.Coche);
    r.Etat.Coche = true;
  } else {
    r.Etat.Coche = false;
  }
  return r;
}

void AppliquerVerrouSeances(TContexteApplication& contexte, std::int32_t numeroBase, TEmploiDuTemps& facade,
                            std::uint32_t pere, TEtatVerrouSeances& etat, bool demande, bool clic,
                            const std::function<void(const std::string& cle)>& message) {
  TNetBase* base = facade.NetBase();
  if (base == nullptr || pere == 0) return;
  bool depasse = false;
  if (IServicesMoteur* moteur = ServicesMoteur(contexte, numeroBase)) {
    std::uint32_t nombre = 0;
    depasse = moteur->TropArrangementsFils(pere, nombre);
  }
  const TIssueVerrouSeances issue = RegleVerrouSeances(etat, depasse, demande, clic);
  etat = issue.Etat;
  if (issue.Message && message) message("FicCrsCoLeNombreDAgencements");
  const bool ancre = TCours::GetCoursFilsVolatiles(base, pere) == 0;
  if (etat.Coche != ancre) (void)AncrageCoursPere(facade, pere, etat.Coche);
}

TAffichageImpressionClasses AffichageImpressionClasses(std::uint8_t valeur, bool possible) {
  TAffichageImpressionClasses a;
  a.Valeur = possible ? valeur : static_cast<std::uint8_t>(valeur & ~1u);
  a.PanneauActif = possible;
  a.RadiosActifs = possible && (valeur & 1u) != 0;
  a.Coche = possible && (valeur & 1u) != 0;
  a.Nom = (valeur & 2u) != 0   ? TNomImpressionClasses::Groupes
          : (valeur & 4u) != 0 ? TNomImpressionClasses::Parties
                               : TNomImpressionClasses::Aucun;
  return a;
}

std::uint8_t ImpressionClassesApresCase(std::uint8_t valeur, bool coche) {
  return static_cast<std::uint8_t>(coche ? valeur | 1u : valeur & ~1u);
}

std::uint8_t ImpressionClassesApresNom(std::uint8_t valeur, TNomImpressionClasses nom) {
  return static_cast<std::uint8_t>((valeur & 1u) | (nom == TNomImpressionClasses::Parties  ? 4u
                                                    : nom == TNomImpressionClasses::Groupes ? 2u
                                                                                            : 0u));
}

bool ImpressionMonoBlocPossible(TNetBase* base, std::uint32_t pere) {
  TypeCours p;
  if (base == nullptr || !TCours::Lire(base, pere, p) || p.Parente != PC_CoursPere) return false;
  for (const std::uint32_t f : TCours::GetCoursFils(base, pere)) {
    TypeCours c;
    if (!TCours::Lire(base, f, c) || c.Duree != p.Duree || c.Periode != p.Periode) return false;
  }
  return true;
}

namespace {
bool vueEnumSiDifferent(TEmploiDuTemps& facade, std::uint32_t pere, std::uint8_t actuelle, std::uint8_t valeur,
                        TypeRefusMultiple (*modifier)(TEmploiDuTemps&, std::span<const std::uint32_t>, std::uint8_t)) {
  if (actuelle == valeur) return true;
  const std::uint32_t un[1] = {pere};
  return modifier(facade, std::span<const std::uint32_t>(un), valeur).empty();
}
}  // namespace

TAffichageImpressionClasses SynchroniserImpressionClasses(TEmploiDuTemps& facade, std::uint32_t pere) {
  TNetBase* base = facade.NetBase();
  const std::uint8_t valeur = TCours::GetImpressionMonoBloc(base, pere);
  const TAffichageImpressionClasses a = AffichageImpressionClasses(valeur, ImpressionMonoBlocPossible(base, pere));
  (void)vueEnumSiDifferent(facade, pere, valeur, a.Valeur, &ModifierEnumCours2);
  return a;
}

bool ModifierImpressionClasses(TEmploiDuTemps& facade, std::uint32_t pere, std::uint8_t valeur) {
  return vueEnumSiDifferent(facade, pere, TCours::GetImpressionMonoBloc(facade.NetBase(), pere), valeur,
                            &ModifierEnumCours2);
}

bool ModifierImpressionProfesseurs(TEmploiDuTemps& facade, std::uint32_t pere, std::uint8_t type) {
  return vueEnumSiDifferent(facade, pere, TCours::GetTypeImpressionSeances(facade.NetBase(), pere), type,
                            &ModifierEnumCours3);
}

TItemsAlternance ItemsAlternance(const std::vector<TAlternanceOfferte>& alternances, std::uint32_t totalSemaines,
                                 std::uint32_t alternanceSeance, std::uint32_t vide, std::uint32_t semainesActives,
                                 std::uint8_t periode) {
  TItemsAlternance r;
  for (const TAlternanceOfferte& a : alternances) {
    if (a.Nom.empty()) continue;
    if (a.Numero == alternanceSeance) r.Choix = static_cast<int>(r.Items.size());
    r.Items.push_back(a.Nom + " (" + std::to_string(a.Semaines) + "/" + std::to_string(totalSemaines) + ")");
    r.Numeros.push_back(a.Numero);
  }
  if (alternanceSeance != 0 && alternanceSeance == vide) {
    const std::uint32_t n = periode == PS_SemaineAB ? semainesActives : (semainesActives + 1) / 2;
    r.Choix = static_cast<int>(r.Items.size());
    r.Items.push_back(std::to_string(n));
    r.Numeros.push_back(vide);
  }
  return r;
}

TItemsAlternance ItemsAlternanceSeance(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t seance) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  std::vector<TAlternanceOfferte> offertes;
  if (base == nullptr) return {};
  TAlternance::PourChaque(base, 0, [&](std::uint32_t numero, const TypeAlternance& a) {
    offertes.push_back({TAlternance::CodeDe(a), a.Numerateur, numero});
    return false;  // on to the next
  });
  TypeCours c;
  if (!TCours::Lire(base, seance, c)) return {};
  TypeDomaineHebdomadaire semaines = TCours::GetSemainesDeLAnnee(base, seance);
  semaines = semaines & SemainesOuvertesPeriodeActive(contexte, numeroBase, 0);
  return ItemsAlternance(offertes, TAlternance::NombreSemainesAnnee(base), TCours::GetAlternance(base, seance),
                         TAlternance::NumeroVide(base),
                         static_cast<std::uint32_t>(TMethodesDomaine::NombreSemaines(semaines)),
                         TCours::PeriodeEffective(base, c));
}

bool ViderSeances(TEmploiDuTemps& facade, std::uint32_t pere, std::uint32_t seance, std::uint8_t options) {
  TNetBase* base = facade.NetBase();
  if (base == nullptr || pere == 0) return false;
  const std::vector<std::uint32_t> seances = seance != 0 ? std::vector<std::uint32_t>{seance}
                                                         : TCours::GetCoursFils(base, pere);
  bool tout = true;
  for (const std::uint32_t s : seances) {
    std::vector<std::uint8_t> genres;
    if ((options & ViderClassesParties) != 0) genres = {GenreGroupe, GenreClasse, GenrePartieDeClasse};
    if ((options & ViderSalles) != 0) genres.push_back(GenreSalle);
    const TypeDomaineHebdomadaire semaines = TCours::GetSemainesDeLAnnee(base, s);
    // The father keeps its resources: a session's class or part that the father holds too
    // leaves the session only without the component checks.
    for (const std::uint8_t g : genres) {
      const std::vector<std::uint32_t> r = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, s, g, semaines);
      if (!r.empty())
        tout = ModifierRessourcesUnCours(facade, s, g, r, {}, semaines, g == GenreSalle ? 0 : ORC_SansComposantes) == 0 &&
               tout;
    }
    if ((options & ViderMatieres) != 0) {
      TypeCours c;
      if (TCours::Lire(base, s, c))
        tout = ModifierMatiereUnCours(facade, s, TCours::GetMatiere(base, pere), c.ModaliteDElection) == 0 && tout;
    }
  }
  return tout;
}

}  // namespace brevanor
