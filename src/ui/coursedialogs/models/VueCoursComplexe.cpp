#include "ui/coursedialogs/models/VueCoursComplexe.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/establishment/RepartitionCours.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/establishment/OccupationRessources.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/coursedialogs/models/ChoixCoursComplexe.h"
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

namespace {

std::vector<TAlternanceOfferte> alternancesDeLaBase(TNetBase* base) {
  std::vector<TAlternanceOfferte> offertes;
  TAlternance::PourChaque(base, 0, [&](std::uint32_t numero, const TypeAlternance& a) {
    offertes.push_back({TAlternance::CodeDe(a), a.Numerateur, numero});
    return false;  // on to the next
  });
  return offertes;
}

}  // namespace

TItemsAlternance ItemsChoixAlternance(TNetBase* base, std::uint32_t actuelle) {
  if (base == nullptr) return {};
  TItemsAlternance r;
  r.Items.emplace_back();
  r.Numeros.push_back(TAlternance::NumeroVide(base));
  r.Choix = 0;
  const TItemsAlternance nommees =
      ItemsAlternance(alternancesDeLaBase(base), TAlternance::NombreSemainesAnnee(base), actuelle, 0, 0, PS_SemaineAB);
  r.Items.insert(r.Items.end(), nommees.Items.begin(), nommees.Items.end());
  r.Numeros.insert(r.Numeros.end(), nommees.Numeros.begin(), nommees.Numeros.end());
  if (nommees.Choix >= 0) r.Choix = nommees.Choix + 1;
  return r;
}

TItemsAlternance ItemsAlternanceSeance(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t seance) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  if (base == nullptr) return {};
  const std::vector<TAlternanceOfferte> offertes = alternancesDeLaBase(base);
  TypeCours c;
  if (!TCours::Lire(base, seance, c)) return {};
  TypeDomaineHebdomadaire semaines = TCours::GetSemainesDeLAnnee(base, seance);
  semaines = semaines & SemainesOuvertesPeriodeActive(contexte, numeroBase, 0);
  return ItemsAlternance(offertes, TAlternance::NombreSemainesAnnee(base), TCours::GetAlternance(base, seance),
                         TAlternance::NumeroVide(base),
                         static_cast<std::uint32_t>(TMethodesDomaine::NombreSemaines(semaines)),
                         TCours::PeriodeEffective(base, c));
}

std::string TexteJourEtHeure(bool place, std::uint32_t placePere, std::uint32_t duree, std::uint32_t pasParJour,
                             ITextesJourEtHeure& textes) {
  if (!place || pasParJour == 0) return textes.Traduire("FicCrsCoCoursNonPlaceDe") + " " + textes.TexteDuree(duree);
  constexpr std::uint32_t derniersJours = 5;  // the sixth open day at most
  const std::uint32_t jour = std::min(placePere / pasParJour, derniersJours), pas = placePere % pasParJour;
  const std::string fin = pas + duree >= pasParJour ? textes.TexteHeure(1, pasParJour - 1) : textes.TexteHeure(0, pas + duree);
  return textes.Traduire("FicCrsCoLe") + " " + textes.NomJourOuvert(jour) + " " + textes.Traduire("FicCrsCode") + " " +
         textes.TexteHeure(0, pas) + " " + textes.Traduire("FicCrsCoa") + " " + fin;
}

namespace {
class TTextesJourEtHeureBase : public ITextesJourEtHeure {
 public:
  TTextesJourEtHeureBase(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), Lignes(contexte, numeroBase) {}
  std::string TexteDuree(std::uint32_t pas) override { return Lignes.TexteDuree(pas); }
  std::string TexteHeure(std::uint32_t bord, std::uint32_t pas) override { return Lignes.TexteHeure(bord, pas); }
  std::string NomJourOuvert(std::uint32_t jour) override { return TJoursOuvres::NomJourOuvre(Contexte, jour); }
  std::string Traduire(std::string_view cle) override { return TraduireOuCle(cle); }

 private:
  TContexteApplication& Contexte;
  TTextesLignesBase Lignes;
};
}  // namespace

std::string TexteJourEtHeurePere(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t pere) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TypeCours c;
  if (base == nullptr || !TCours::Lire(base, pere, c)) return {};
  TTextesJourEtHeureBase textes(contexte, numeroBase);
  const std::uint32_t place = TCours::GetPlaceDe(base, c);
  return TexteJourEtHeure(place != TCours::NonPlace(base), place, c.Duree, GrilleDeBase(base).PasParJour, textes);
}

std::string_view ImageVerrouPere(std::uint8_t etat) {
  return etat == EC_Impose ? "VerrouRouge" : etat == EC_ToujoursPose ? "VerrouVert" : "";
}

TItemsPonderation ItemsPonderationSeance(TNetBase* base, std::uint32_t seance) {
  TItemsPonderation r;
  if (base == nullptr) return r;
  const std::uint32_t actuelle = TCours::GetPonderation(base, seance);
  TPonderation::PourChaque(base, 4, [&](std::uint32_t numero, const TypePonderation&) {
    if (numero == actuelle) r.Choix = static_cast<int>(r.Items.size());
    r.Items.push_back(TPonderation::GetNom(base, numero));
    r.Numeros.push_back(numero);
    return false;  // on to the next
  });
  return r;
}

std::uint32_t RelationProfesseurPere(TNetBase* base, std::uint32_t pere, std::uint32_t seance) {
  if (base == nullptr) return 0;
  const std::vector<std::uint32_t> profs = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
      base, seance, GenreProfesseur, TCours::GetSemainesDeLAnnee(base, seance));
  return profs.size() == 1 ? TRelationCoursRessource::NumeroRelation(base, pere, GenreProfesseur, profs[0]) : 0;
}

namespace {
// The change of one field carried to the father's relation of the session's single teacher
// when that relation holds another value: the field's mask bit and its reader.
struct TReportRelationPere {
  std::uint8_t Masque;
  std::uint32_t (*Lire)(TNetBase* base, std::uint32_t relation);
};
constexpr TReportRelationPere ReportAlternance{MPAlternance, &TRelationCoursRessource::GetNumeroAlternance};
constexpr TReportRelationPere ReportPonderation{MPPonderation, &TRelationCoursRessource::GetNumeroPonderation};
constexpr TReportRelationPere ReportMatiere{MPMatiere, &TRelationCoursRessource::GetNumeroMatiere};

bool reporterSurPere(TContexteApplication& contexte, std::int32_t numeroBase, TNetBase* base, std::uint32_t pere,
                     std::uint32_t seance, const TReportRelationPere& report, std::uint32_t valeur) {
  const std::uint32_t relation = RelationProfesseurPere(base, pere, seance);
  if (relation == 0 || report.Lire(base, relation) == valeur) return true;
  return ModifierPrecisionRelationCoursRessource(&contexte, numeroBase, relation, report.Masque, {},
                                                 report.Masque == MPPonderation ? valeur : 0,
                                                 report.Masque == MPAlternance ? valeur : 0,
                                                 report.Masque == MPMatiere ? valeur : 0);
}
}  // namespace

bool ModifierAlternanceSeance(TContexteApplication& contexte, std::int32_t numeroBase, TEmploiDuTemps& facade,
                              std::uint32_t pere, std::uint32_t seance, std::uint32_t alternance) {
  TNetBase* base = facade.NetBase();
  if (base == nullptr ||
      ModifierAlternanceUnCours(facade, seance, alternance, TCours::GetSemainesDeLAnnee(base, seance)) != 0)
    return false;
  (void)reporterSurPere(contexte, numeroBase, base, pere, seance, ReportAlternance, alternance);
  return true;
}

bool ModifierPonderationSeance(TContexteApplication& contexte, std::int32_t numeroBase, TEmploiDuTemps& facade,
                               std::uint32_t pere, std::uint32_t seance, std::uint32_t ponderation) {
  TNetBase* base = facade.NetBase();
  if (base == nullptr ||
      ModifierPonderationUnCours(facade, seance, ponderation, TypeDomaineHebdomadaire::AnneeEntiere()) != 0)
    return false;
  (void)reporterSurPere(contexte, numeroBase, base, pere, seance, ReportPonderation, ponderation);
  return true;
}

bool ModifierMatiereSeance(TContexteApplication& contexte, std::int32_t numeroBase, TEmploiDuTemps& facade,
                           std::uint32_t pere, std::uint32_t seance, std::uint32_t matiere) {
  TNetBase* base = facade.NetBase();
  TypeCours c;
  if (base == nullptr || !TCours::Lire(base, seance, c) ||
      ModifierMatiereUnCours(facade, seance, matiere, c.ModaliteDElection) != 0)
    return false;
  (void)reporterSurPere(contexte, numeroBase, base, pere, seance, ReportMatiere, matiere);
  return true;
}

std::string_view RefusAjoutRessourceSeance(TNetBase* base, std::uint32_t pere, std::uint8_t genre,
                                           std::uint32_t ressource) {
  if (base == nullptr) return {};
  if ((genre == GenreClasse || genre == GenrePartieDeClasse) &&
      RessourceViaGroupe(base, genre, ressource, pere, TCours::GetSemainesDeLAnnee(base, pere)))
    return "FicCrsCoManipulerViaGroupe";
  if (genre == GenreGroupe && TRelationGroupeComposante::NombreComposantesGroupe(base, ressource) == 0)
    return "FicCrsCoCeGroupeNaPasComposante";
  return {};
}

std::pair<std::string_view, std::string_view> QuestionAjoutRessourceSeance(bool remplacer) {
  return {"FicCrsCoVoulezvous",
          remplacer ? "FicCrsCoremplacerRessourceSelection" : "FicCrsCoAjouterRessourceSelectionnee"};
}

bool AjouterRessourceChoisie(TContexteApplication& contexte, std::int32_t numeroBase, TEmploiDuTemps& facade,
                             std::uint32_t seance, std::uint8_t genre, std::uint32_t remplacee,
                             std::uint32_t ressource) {
  TNetBase* base = facade.NetBase();
  if (base == nullptr || ressource == 0) return false;
  std::vector<std::uint32_t> retirer;
  if (remplacee != 0) retirer.push_back(remplacee);
  if (ModifierRessourcesUnCours(facade, seance, genre, retirer, {ressource}, TCours::GetSemainesDeLAnnee(base, seance),
                                ORC_GarderSemainesCloturees) != 0)
    return false;
  RecalculerValeursTriSeance(contexte, numeroBase, seance);
  return true;
}

void RecalculerValeursTriSeance(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t seance) {
  if (IServicesRepartition* s = ServicesRepartition(contexte, numeroBase)) s->RecalculerValeursTriCours(seance);
}

bool ViderSeances(TContexteApplication& contexte, std::int32_t numeroBase, TEmploiDuTemps& facade, std::uint32_t pere,
                  std::uint32_t seance, std::uint8_t options) {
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
    RecalculerValeursTriSeance(contexte, numeroBase, s);
  }
  return tout;
}

}  // namespace brevanor
