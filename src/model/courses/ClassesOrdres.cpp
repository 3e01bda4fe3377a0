// The class orders' own Traiter: the field rules (the no-class article protected, limits held
// to their bounds, the two main teachers, the GEP division), the calendar, the level, the
// creations, the deletion and its cascade, the constraints put back to their defaults and the
// transformation of a class into a class part.
#include "model/courses/ClassesOrdres.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/PrioriteGroupeDeSalles.h"
#include "model/reference/Familles.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/OrdresAbstraits.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TCl = TypeClasse;
constexpr std::uint8_t cloGenreFamilleClasse = 4;

using TCascadesEtat = TEtatsParBase<ICascadesClasses*>;
const char cloCle = 0;

ICascadesClasses* cloCascades(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  return base != nullptr && base->Contexte() != nullptr ? CascadesDesClasses(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

IServicesClasses* cloServices(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? ServicesDesClasses(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

TNetGenre* cloTable(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

std::uint32_t cloCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreGenreUnitaire*>(o)->GetNumeroCible(); }

TCl cloCourant(TOrdreDBReseauModal* o) {
  TCl c;
  std::memcpy(&c, static_cast<TNetGenre*>(o->Table())->Article(), sizeof c);
  return c;
}

// The record written over the current one (unless checking only).
void cloEcrire(TOrdreDBReseauModal* o, std::uint32_t n, const TCl& c) {
  if (!o->AvecEcriture()) return;
  std::memcpy(static_cast<TNetGenre*>(o->Table())->Article(), &c, sizeof c);
  o->EcrireModification(n);
}

// A record of the named kind: 0 is none and passes; another must exist.
bool cloExiste(TNetBase* base, const char* table, std::uint32_t n) {
  if (n == 0) return true;
  TNetGenre* t = TableDuGenre(base, table);
  return t != nullptr && t->Existe(n);
}

bool cloDivision(TOrdreDBReseauModal* o, std::uint32_t division, TDivisionGEPClasse& lue) {
  ICascadesClasses* c = cloCascades(o);
  return c != nullptr && c->LireDivisionGEP(division, lue);
}

// An array order of another kind on the records, run in place in the order's mode (its error
// raised); nothing for no record. A kind without its table or order refuses (9, the class).
void cloTableau(TOrdreDBReseauModal* o, TNetGenre* table, std::string_view classe, const std::vector<std::uint32_t>& numeros,
                std::uint32_t element, std::span<const TParametreOrdre> parametres = {}) {
  if (numeros.empty()) return;
  if (table == nullptr || table->Curseur() == nullptr) LeverErreurParCode(9, element);
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : numeros) (void)tableau->Ajouter(n);
  TOrdreDBReseauModal* ordre = parametres.empty()
                                   ? CreerOrdreGenre(table->Genre(), classe, table, o->GetMode(), tableau.get())
                                   : CreerOrdreAbstrait(table, classe, parametres, o->GetMode(), tableau.get());
  if (ordre == nullptr) LeverErreurParCode(9, element);
  ordre->ExecuterEnLocal();
}

// A step of a kind not built yet, on its records (the class alone when asked), in the mode;
// none installed refuses (code, the class).
void cloEtape(TOrdreDBReseauModal* o, ICascadesClasses* c, std::string_view etape, std::uint32_t classe,
              std::uint32_t code, bool seule = false) {
  if (c == nullptr) LeverErreurParCode(code, classe);
  const std::vector<std::uint32_t> elements = seule ? std::vector<std::uint32_t>{classe} : c->Liste(etape, classe);
  if (elements.empty()) return;
  TResultatParCode::LeverSiErreur(c->Executer(etape, classe, elements, o->GetMode()));
}

// The order's own result: nil unless an error (then handed over).
TResultat* cloErreur(TResultat* r) {
  if (r != nullptr && !r->EstErreur()) {
    Liberer(r);
    return nullptr;
  }
  return r;
}

// ---------------------------------------------------------------------------
// The protected fields

void cloProteger(TOrdreDBReseauModal* o, std::uint32_t n) {
  o->AllerAExistant(n);
  if (n == TAccesClasses::NumeroVide(o->Base())) LeverErreurParCode(8, n);
}

// A limit or a shortened-day value held to its bound; the day's limit lowers the half-days'.
void cloBorner(TNetBase* base, const TClasseOrdreGenre& ligne, std::uint32_t v, TCl& c) {
  const TGrilleSemaine& grille = GrilleDeBase(base);
  const std::string_view champ = ligne.Parametre != nullptr ? ligne.Parametre : "";
  const auto demiJournee = [&](std::uint32_t& cible) {
    cible = c.MaxHeuresParJour != 0 && c.MaxHeuresParJour < v ? c.MaxHeuresParJour : v;
  };
  const auto pas = [&](std::uint32_t& cible) {
    cible = grille.PasParJour != 0 && v >= grille.PasParJour ? grille.PasParJour - 1 : v;
  };
  if (champ == "MaxHeuresParJour") {
    c.MaxHeuresParJour = v;
    if (v != 0) {
      c.MaxHeuresMatin = std::min(c.MaxHeuresMatin, v);
      c.MaxHeuresApresMidi = std::min(c.MaxHeuresApresMidi, v);
    }
  } else if (champ == "MaxHeuresMatin") {
    demiJournee(c.MaxHeuresMatin);
  } else if (champ == "MaxHeuresApresMidi") {
    demiJournee(c.MaxHeuresApresMidi);
  } else if (champ == "JoursEcourtesMatin") {
    c.JoursEcourtesMatin = std::min(v, grille.NombreJours);
  } else if (champ == "JoursEcourtesApresMidi") {
    c.JoursEcourtesApresMidi = std::min(v, grille.NombreJours);
  } else if (champ == "HeuresEcourteesMatin") {
    pas(c.HeuresEcourteesMatin);
  } else if (champ == "HeuresEcourteesApresMidi") {
    pas(c.HeuresEcourteesApresMidi);
  }
}

// ---------------------------------------------------------------------------
// Deletion

// One class: missing 3, the no-class article unless forced 38; then what names it, step by
// step in the order's mode (each only when it has records), the first failure ending the
// order under (13, 9, the class); then, unless checking only, the record. The order path
// undoes the whole of it on a failure.
TResultat* cloSupprimerUne(TOrdreDBReseauModal* o, std::uint32_t n, bool gestionParEleve, bool forcer) {
  TNetBase* base = o->Base();
  ICascadesClasses* c = cloCascades(o);
  return o->TraiterForme(ModuleClasse, 9, n, [&] {
    o->AllerAExistant(n);
    if (!forcer && n == TAccesClasses::NumeroVide(base)) LeverErreurParCode(38, n);
    if (c == nullptr) LeverErreurParCode(9, n);
    cloEtape(o, c, EtapeClasse::RelationsStructurePRV, n, 9);
    cloEtape(o, c, EtapeClasse::ContraintesMatiere, n, 9);
    cloTableau(o, TableDisponibilite(base), "TOrdreSupprimerTableauDeDisponibilites",
               DisponibilitesDeArticle(base, GA_Classe, n, TypeDomaineHebdomadaire::AnneeEntiere()), n);
    cloTableau(o, TableRelationFamille(base), "TOrdreSupprimerTableauDeRelationsFamille",
               RelationsFamilleDElement(base, cloGenreFamilleClasse, n), n);
    const TParametreOrdre gestion[] = {{"GestionParEleve", gestionParEleve}};
    std::vector<std::uint32_t> partiesDeLaClasse = TAccesPartiesDeClasse::PartiesDeClasse(base, n);
    std::erase(partiesDeLaClasse, TAccesPartiesDeClasse::NumeroVide(base));
    cloTableau(o, TPartition::Table(base), "TOrdreSupprimerTableauDePartitions", TPartition::PartitionsDeClasse(base, n),
               n, gestion);
    // Every part of the class goes (those of its partitions are gone with them), so that none
    // is left naming a deleted class.
    std::vector<std::uint32_t> parties = TAccesPartiesDeClasse::PartiesDeClasse(base, n);
    std::erase(parties, TAccesPartiesDeClasse::NumeroVide(base));
    cloTableau(o, TAccesPartiesDeClasse::Table(base), "TOrdreSupprimerTableauDePartiesDeClasse", parties, n, gestion);
    cloEtape(o, c, EtapeClasse::Assouplissements, n, 9);
    cloEtape(o, c, EtapeClasse::RelationsMatiere, n, 9);
    cloEtape(o, c, EtapeClasse::RelationsMEF, n, 9);
    cloTableau(o, TRelationGroupeComposante::Table(base), "TOrdreSupprimerTableauDeRelationsGroupeComposante",
               TRelationGroupeComposante::RelationsDeComposante(base, GenreClasse, n), n);
    cloEtape(o, c, EtapeClasse::Eleves, n, 9);
    cloEtape(o, c, EtapeClasse::Conseils, n, 9);
    // Out of its courses, through the facade opened in the order's mode (it only checks in
    // mode 1): a refusal is 105.
    RetirerRessourceDesCours(o, GenreClasse, n);
    cloEtape(o, c, EtapeClasse::ServicesRepartition, n, 9);
    cloEtape(o, c, EtapeClasse::ServicesPrevisionnels, n, 9);
    cloEtape(o, c, EtapeClasse::Rencontres, n, 9);
    cloEtape(o, c, EtapeClasse::SessionsRencontre, n, 9);
    if (o->AvecEcriture()) cloEtape(o, c, EtapeClasse::Violations, n, 9);
    cloTableau(o, TableModificationRessource(base), "TOrdreSupprimerTableauDeModificationsRessource",
               ModificationsDeRessource(base, GenreClasse, n), n);
    cloTableau(o, TablePublication(base), "TOrdreSupprimerTableauDePublications",
               PublicationsDeRessource(base, GenreClasse, n), n);
    cloTableau(o, TablePrioritesGroupeDeSalles(base), "TOrdreSupprimerTableauDePrioritesRessourceGroupeDeSalles",
               PrioritesDeRessource(base, GenreClasse, n), n);
    cloEtape(o, c, EtapeClasse::Absences, n, 9);
    if (!o->AvecEcriture()) return;
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
    // The engine's statistics lose the parts the cascade deleted (the class and the parts
    // still there leave them with the record).
    if (IServicesMoteur* moteur = base->Contexte() != nullptr ? ServicesMoteur(*base->Contexte(), base->GetNumero())
                                                               : nullptr)
      for (std::uint32_t p : partiesDeLaClasse)
        if (!TAccesPartiesDeClasse::Existe(base, p)) moteur->RetirerRessourceDesStatistiques(GenrePartieDeClasse, p);
  });
}

}  // namespace

ICascadesClasses* CascadesDesClasses(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TCascadesEtat::Installe(contexte, &cloCle, numeroBase);
}

void InstallerCascadesClasses(TContexteApplication& contexte, std::int32_t numeroBase, ICascadesClasses* cascades) {
  TCascadesEtat::Installer(contexte, &cloCle, numeroBase, cascades);
}

namespace OrdresClasse {

// Missing 3, the no-class article 8; then the generic field change (37 for a name in use).
TResultat* ModifierProtege(TOrdreDBReseauModal* o) {
  const std::uint32_t n = cloCible(o);
  if (TResultat* r = o->TraiterForme(ModuleClasse, 4, n, [&] { cloProteger(o, n); })) return r;
  return static_cast<TOrdreGenreUnitaire*>(o)->TraiterSelonForme();
}

TResultat* ModifierBorne(TOrdreDBReseauModal* o) {
  const std::uint32_t n = cloCible(o);
  const TClasseOrdreGenre& ligne = static_cast<TOrdreGenreUnitaire*>(o)->GetLigne();
  const std::uint32_t v = o->GetCardinal(0);
  return o->TraiterForme(ModuleClasse, 4, n, [&] {
    cloProteger(o, n);
    TCl c = cloCourant(o);
    cloBorner(o->Base(), ligne, v, c);
    cloEcrire(o, n, c);
  });
}

// A teacher that did not convert or does not exist 11 (the value); missing 3. The first main
// teacher: the value, and the second moves up when the value is the no-teacher article or
// the second. The second: into the first place while that is the no-teacher article.
TResultat* ModifierProfPrincipal(TOrdreDBReseauModal* o) {
  const std::uint32_t n = cloCible(o);
  const std::uint32_t v = o->GetCardinal(0);
  const bool second = std::string_view(static_cast<TOrdreGenreUnitaire*>(o)->GetLigne().Parametre) == "NumeroProfPrincipal2";
  IServicesClasses* s = cloServices(o->Base());
  const std::uint32_t vide = s != nullptr ? s->ProfesseurVide() : 0;
  return o->TraiterForme(ModuleClasse, 4, n, [&] {
    if (o->GetErreurConversion() || !cloExiste(o->Base(), "PROFESSEUR", v)) LeverErreurParCode(11, v);
    o->AllerAExistant(n);
    TCl c = cloCourant(o);
    if (!second) {
      c.ProfPrincipal = v;
      if (v == vide || v == c.ProfPrincipal2) {
        c.ProfPrincipal = c.ProfPrincipal2;
        c.ProfPrincipal2 = vide;
      }
    } else if (c.ProfPrincipal == vide) {
      c.ProfPrincipal = v;
    } else {
      c.ProfPrincipal2 = v;
    }
    cloEcrire(o, n, c);
  });
}

// A division that did not convert or does not exist 11; missing 3. The division's name, its
// head count for a class without one, its establishment when it has one; 0 empties the name.
// Then the contract of the class's groups follows, in the order's mode (a failure under 4).
TResultat* ModifierDivisionGEP(TOrdreDBReseauModal* o) {
  const std::uint32_t n = cloCible(o);
  const std::uint32_t v = o->GetCardinal(0);
  TNetBase* base = o->Base();
  return o->TraiterForme(ModuleClasse, 4, n, [&] {
    if (o->GetErreurConversion()) LeverErreurParCode(11, v);
    TDivisionGEPClasse division;
    if (v != 0 && !cloDivision(o, v, division)) LeverErreurParCode(11, v);
    o->AllerAExistant(n);
    TCl c = cloCourant(o);
    c.DivisionGEP = v;
    EcrireTexteCourt(&c.NomDivisionGEP, LongueurNomDivisionGEP, v != 0 ? division.Nom : std::string());
    if (v != 0 && c.Effectif == 0) c.Effectif = division.Effectif;
    if (v != 0 && division.Etablissement != 0) c.Etablissement = division.Etablissement;
    if (!o->AvecEcriture()) return;
    cloEcrire(o, n, c);
    TResultatParCode* r = nullptr;
    if (!MettreAJourContratGroupeDeClasse(base, n, &r, o->GetMode()) && r != nullptr) TResultatParCode::LeverSiErreur(r);
    Liberer(r);
  });
}

// An establishment that did not convert or does not exist 11 (the value; 0, none, is taken so
// that a base without a main establishment can correct a class); then the field.
TResultat* ModifierEtablissement(TOrdreDBReseauModal* o) {
  const std::uint32_t v = o->GetCardinal(0);
  if (o->GetErreurConversion() || !cloExiste(o->Base(), "ETABLISSEMENT", v))
    return Creer<TResultatParCode>(ModuleClasse, 11, v);
  return static_cast<TOrdreGenreUnitaire*>(o)->TraiterSelonForme();
}

// A calendar that did not convert or does not exist 11 (the value); missing 3; then the field,
// the availabilities that no longer fit (a step of the cascades) and the calendar of the
// class's courses through the facade (a refusal under 4).
TResultat* ModifierCalendrier(TOrdreDBReseauModal* o) {
  const std::uint32_t n = cloCible(o);
  const std::uint32_t v = o->GetCardinal(0);
  if (o->GetErreurConversion() || !cloExiste(o->Base(), "CALENDRIER", v))
    return Creer<TResultatParCode>(ModuleClasse, 11, v);
  ICascadesClasses* cascades = cloCascades(o);
  return o->TraiterForme(ModuleClasse, 4, n, [&] {
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    TCl c = cloCourant(o);
    c.Calendrier = v;
    cloEcrire(o, n, c);
    if (cascades != nullptr) cloEtape(o, cascades, EtapeClasse::DisponibilitesHorsCalendrier, n, 4);
    // The courses of the class and of its parts follow (a child course follows its father),
    // through the facade; its first refusal raised.
    std::vector<std::uint32_t> cours = TAccesClasses::CoursDeClasses(o->Base(), {n});
    std::erase_if(cours, [&](std::uint32_t x) { return TCours::GetParente(o->Base(), x) == PC_CoursFils; });
    if (cours.empty()) return;
    TNetBase* base = o->Base();
    IFacadeEmploiDuTemps* facade =
        base->Contexte() != nullptr ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Facade : nullptr;
    if (facade == nullptr) LeverErreurParCode(4, n);
    for (std::uint32_t x : cours)
      if (const std::uint32_t refus = facade->CalendrierCours(o, x, v); refus != 0)
        TResultatParCode::LeverSiErreur(Creer<TResultatParCode>(ModuleCours, refus, x));
  });
}

// A level that did not convert or does not exist 11; missing 3; then the field, the groups of
// the class and of its parts that had the old level (mode 0, failures ignored) when asked, and
// the forecast services of the class (each failure under 4).
TResultat* ModifierNiveau(TOrdreDBReseauModal* o) {
  const std::uint32_t n = cloCible(o);
  const std::uint32_t v = o->GetCardinal(0);
  const bool repercuter = o->GetBooleen(1);
  TNetBase* base = o->Base();
  if (o->GetErreurConversion() || !cloExiste(base, "NIVEAU", v)) return Creer<TResultatParCode>(ModuleClasse, 11, v);
  ICascadesClasses* cascades = cloCascades(o);
  return o->TraiterForme(ModuleClasse, 4, n, [&] {
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    TCl c = cloCourant(o);
    const std::uint32_t ancien = c.Niveau;
    c.Niveau = v;
    cloEcrire(o, n, c);
    if (repercuter)
      if (TNetGenre* groupes = TableDuGenre(base, "GROUPE"); groupes != nullptr && groupes->Curseur() != nullptr) {
        const TPositionGardee garde(groupes);
        for (std::uint32_t g : TAccesClasses::GetGroupes(base, n, true, false)) {
          TypeGroupe lu;
          if (!TAccesGroupes::LireArticle(base, g, lu) || lu.Niveau != ancien || !groupes->AllerA(g)) continue;
          const TParametreOrdre p[] = {{"NumeroNiveau", v}};
          TPossede<TOrdreDBReseauModal> ordre(CreerOrdreAbstrait(groupes, "TOrdreModifierNiveauGroupe", p, 0));
          if (ordre) Liberer(ordre->Executer());
        }
      }
    if (cascades != nullptr) cloEtape(o, cascades, EtapeClasse::ServicesApresNiveau, n, 4);
  });
}

// The half-board days given added (Ajout) or taken out; the no-class article protected.
TResultat* AjouterOuRetirerJours(TOrdreDBReseauModal* o) {
  const std::uint32_t n = cloCible(o);
  const auto jours = static_cast<std::uint8_t>(o->GetCardinal(0));
  const bool ajout = o->GetBooleen(1);
  return o->TraiterForme(ModuleClasse, 4, n, [&] {
    cloProteger(o, n);
    TCl c = cloCourant(o);
    c.JoursConcernesDemiPension =
        static_cast<std::uint8_t>(ajout ? (c.JoursConcernesDemiPension | jours) : (c.JoursConcernesDemiPension & ~jours));
    cloEcrire(o, n, c);
  });
}

// ---------------------------------------------------------------------------
// Creations

// The references in order, each with its own code (calendar 18, level 35, main teachers 12,
// GEP division 87, establishment 99) and the number as element; then the generic creation
// (conversion 11, name 37, record 5).
TResultat* CreerSurModele(TOrdreDBReseauModal* o) {
  auto* creation = static_cast<TOrdreGenreCreation*>(o);
  TNetBase* base = o->Base();
  TCl m;
  std::memcpy(&m, creation->Modele.data(), std::min(creation->Modele.size(), sizeof m));
  if (TResultat* r = o->TraiterForme(ModuleClasse, 5, NumeroAucun, [&] {
        if (!cloExiste(base, "CALENDRIER", m.Calendrier)) LeverErreurParCode(18, m.Calendrier);
        if (!cloExiste(base, "NIVEAU", m.Niveau)) LeverErreurParCode(35, m.Niveau);
        if (!cloExiste(base, "PROFESSEUR", m.ProfPrincipal)) LeverErreurParCode(12, m.ProfPrincipal);
        if (!cloExiste(base, "PROFESSEUR", m.ProfPrincipal2)) LeverErreurParCode(12, m.ProfPrincipal2);
        TDivisionGEPClasse division;
        if (m.DivisionGEP != 0 && !cloDivision(o, m.DivisionGEP, division)) LeverErreurParCode(87, m.DivisionGEP);
        if (!cloExiste(base, "ETABLISSEMENT", m.Etablissement)) LeverErreurParCode(99, m.Etablissement);
      }))
    return r;
  return creation->TraiterSelonForme();
}

// A class of that name with every default (its level from its name when the base says so, the
// base's half-board days), created from that model in the same mode; a new class other than
// the no-class article then takes the availabilities of the no-class article and its subject
// constraints (a failure under 6 with the new class).
TResultat* CreerDeNom(TOrdreDBReseauModal* o) {
  auto* creation = static_cast<TOrdreGenreCreation*>(o);
  creation->SetNumeroCree(0);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleClasse, 11, NumeroAucun);
  TNetGenre* t = cloTable(o);
  if (t == nullptr) return Creer<TResultatParCode>(ModuleClasse, 5, NumeroAucun);
  TNetBase* base = o->Base();
  ICascadesClasses* cascades = cloCascades(o);
  TCl m;
  TAccesClasses::InitialiserArticle(base, m);
  EcrireTexteCourt(&m.Nom, LongueurNomClasse, o->GetChaine(0));
  if (m.Niveau == 0 && cascades != nullptr) m.Niveau = cascades->NiveauSelonNom(LireTexteCourt(&m.Nom));
  m.JoursConcernesDemiPension = TAccesClasses::JoursDemiPensionDeBase(base);
  TPossede<TOrdreGenreCreation> modele(
      static_cast<TOrdreGenreCreation*>(CreerOrdreGenre(GenreTableClasse, "TOrdreCreerClasseSurModele", t, o->GetMode())));
  if (!modele) return Creer<TResultatParCode>(ModuleClasse, 5, NumeroAucun);
  const auto* octets = reinterpret_cast<const std::uint8_t*>(&m);
  modele->Modele.assign(octets, octets + sizeof m);
  TResultat* r = cloErreur(modele->Traiter());
  if (r != nullptr) return r;
  const std::uint32_t n = modele->GetNumeroCree();
  creation->SetNumeroCree(n);
  const std::uint32_t vide = TAccesClasses::NumeroVide(base);
  if (n == 0 || n == vide) return nullptr;
  return o->TraiterForme(ModuleClasse, 6, n, [&] {
    if (vide != 0)
      if (TOrdreDBReseauModal* copie = OrdreCopierDisponibilitesArticle(base, GA_Classe, vide, n, o->GetMode()))
        copie->ExecuterEnLocal();
    if (cascades != nullptr) cloEtape(o, cascades, EtapeClasse::InitialiserContraintesMatieres, n, 6, true);
  });
}

// The no-class article when no class has an empty name: the creation from an empty name in
// the same mode (a failure under 7).
TResultat* CreerParDefaut(TOrdreDBReseauModal* o) {
  TNetGenre* t = cloTable(o);
  if (t == nullptr || TAccesClasses::NumeroVide(o->Base()) != 0) return nullptr;
  auto* creer = static_cast<TOrdreDBReseauCreation*>(CreerOrdreGenre(GenreTableClasse, "TOrdreCreerClasse", t, o->GetMode()));
  if (creer == nullptr) return Creer<TResultatParCode>(ModuleClasse, 7, NumeroAucun);
  creer->SetChaine(0, "");
  TResultatParCode* cumul = nullptr;
  const TPositionGardee garde(t);
  (void)creer->ExecuterEnLocalEtCumuler(0, cumul, ModuleClasse, 7, NumeroAucun);
  return cumul;
}

// ---------------------------------------------------------------------------
// Deletions

TResultat* Supprimer(TOrdreDBReseauModal* o) { return cloSupprimerUne(o, cloCible(o), o->GetBooleen(0), o->GetBooleen(1)); }

// Every class but the no-class article by the array deletion, then the no-class article when
// it is missing; both results gathered (the whole undone on an error).
TResultat* SupprimerTout(TOrdreDBReseauModal* o) {
  TNetGenre* t = cloTable(o);
  if (t == nullptr) return Creer<TResultatParCode>(ModuleClasse, 9, NumeroAucun);
  const std::uint32_t vide = TAccesClasses::NumeroVide(o->Base());
  auto classes = CreerPossede<TArrayOfNumero>();
  (void)TAccesClasses::PourChaque(o->Base(), [&](std::uint32_t n) {
    if (n != vide) (void)classes->Ajouter(n);
    return false;
  });
  TResultatParCode* cumul = nullptr;
  if (classes->NombreElements() > 0) {
    const TParametreOrdre p[] = {{"GestionParEleve", o->GetBooleen(0)}};
    if (TOrdreDBReseauModal* tableau =
            CreerOrdreAbstrait(t, "TOrdreSupprimerTableauDeClasses", p, o->GetMode(), classes.get()))
      (void)tableau->ExecuterEnLocalEtCumuler(cumul, ModuleClasse, 9, NumeroAucun);
    else
      return Creer<TResultatParCode>(ModuleClasse, 9, NumeroAucun);
  }
  if (TOrdreDBReseauModal* defaut = CreerOrdreGenre(GenreTableClasse, "TOrdreCreerClassesParDefaut", t, o->GetMode()))
    (void)defaut->ExecuterEnLocalEtCumuler(cumul, ModuleClasse, 7, NumeroAucun);
  return cumul;
}

// ---------------------------------------------------------------------------
// Constraints

// The ten constraint fields of a new record, in their order, given by their array orders.
struct TChampContrainte {
  const char* Ordre;
  const char* Parametre;
  std::uint32_t TCl::*Champ;
};

// The constraints of the classes put back to those of a new record: each field's array order
// on the classes that have not failed yet, in the order's mode; failures under (13, 4, none).
TResultat* cloReinitialiser(TOrdreDBReseauModal* o, std::vector<std::uint32_t> classes) {
  TNetGenre* t = cloTable(o);
  if (t == nullptr) return Creer<TResultatParCode>(ModuleClasse, 4, NumeroAucun);
  TCl defaut;
  TAccesClasses::InitialiserArticle(o->Base(), defaut);
  static constexpr std::array<TChampContrainte, 9> champs{{
      {"TOrdreModifierMaxHeuresParJourTableauClasses", "MaxHeuresParJour", &TCl::MaxHeuresParJour},
      {"TOrdreModifierMaxHeuresMatinTableauClasses", "MaxHeuresMatin", &TCl::MaxHeuresMatin},
      {"TOrdreModifierMaxHeuresApresMidiTableauClasses", "MaxHeuresApresMidi", &TCl::MaxHeuresApresMidi},
      {"TOrdreModifierMaxMatinsTravaillesTableauClasses", "MaxMatinsTravailles", &TCl::MaxMatinsTravailles},
      {"TOrdreModifierMaxApresMidisTravaillesTableauClasses", "MaxApresMidisTravailles",
       &TCl::MaxApresMidisTravailles},
      {"TOrdreModifierJoursEcourtesMatinTableauClasses", "JoursEcourtesMatin", &TCl::JoursEcourtesMatin},
      {"TOrdreModifierHeuresEcourteesMatinTableauClasses", "HeuresEcourteesMatin", &TCl::HeuresEcourteesMatin},
      {"TOrdreModifierJoursEcourtesApresMidiTableauClasses", "JoursEcourtesApresMidi", &TCl::JoursEcourtesApresMidi},
      {"TOrdreModifierHeuresEcourteesApresMidiTableauClasses", "HeuresEcourteesApresMidi",
       &TCl::HeuresEcourteesApresMidi},
  }};
  TResultatParCode* cumul = nullptr;
  const auto etape = [&](const char* ordre, const TParametreOrdre& valeur) {
    if (classes.empty()) return;
    auto tableau = CreerPossede<TArrayOfNumero>();
    for (std::uint32_t n : classes) (void)tableau->Ajouter(n);
    TOrdreDBReseauModal* x = CreerOrdreAbstrait(t, ordre, std::span<const TParametreOrdre>(&valeur, 1), o->GetMode(),
                                                tableau.get());
    if (x == nullptr) {
      (void)TResultatParCode::AjouterSiErreur(Creer<TResultatParCode>(ModuleClasse, 4, NumeroAucun), cumul,
                                              ModuleClasse, 4, NumeroAucun);
      classes.clear();
      return;
    }
    (void)x->ExecuterEnLocalEtCumuler(cumul, ModuleClasse, 4, NumeroAucun);
    // The array holds the classes that failed: left out of the next steps.
    for (std::int32_t i = 0; i < tableau->NombreElements(); ++i) std::erase(classes, tableau->ElementDeRang(i));
  };
  etape("TOrdreModifierTravailEnDemiJourneeTableauClasses",
        TParametreOrdre{"TravailEnDemiJournee", std::uint32_t{defaut.TravailEnDemiJournee}});
  for (const TChampContrainte& c : champs) etape(c.Ordre, TParametreOrdre{c.Parametre, defaut.*c.Champ});
  return cumul;
}

TResultat* ReinitialiserContraintes(TOrdreDBReseauModal* o) {
  const std::uint32_t n = cloCible(o);
  if (TResultat* r = o->TraiterForme(ModuleClasse, 4, n, [&] { o->AllerAExistant(n); })) return r;
  return cloReinitialiser(o, {n});
}

TResultat* ReinitialiserContraintesTableau(TOrdreDBReseauModal* o) {
  auto* t = static_cast<TOrdreDBReseauTableau*>(o);
  std::vector<std::uint32_t> classes;
  if (TArrayOfNumero* tableau = t->GetTableau())
    for (std::int32_t i = 0; i < tableau->NombreElements(); ++i) classes.push_back(tableau->ElementDeRang(i));
  return cloReinitialiser(o, std::move(classes));
}

// ---------------------------------------------------------------------------
// Transformation into a class part

// Class NumeroClasse becomes a part of partition NumeroPartition, which must belong to another
// class: the part is made in that class (so the deletion of the old class does not take it
// along). Missing class 3, the no-class article 8, a partition that did not convert or does
// not exist 11, a partition of the class itself 4; then, unless checking only, in the order's
// one transaction: the GEP links released, the part created, the groups and courses moved to
// it, the old class deleted (its failure fails the order) and the part linked to the other
// parts of its class when the base says so.
TResultat* TransformerEnPartie(TOrdreDBReseauModal* o) {
  auto* creation = static_cast<TOrdreGenreCreation*>(o);
  creation->SetNumeroCree(0);
  const std::uint32_t classe = o->GetCardinal(0), partition = o->GetCardinal(1);
  TNetBase* base = o->Base();
  if (o->GetErreurConversion() || classe == 0) return Creer<TResultatParCode>(ModuleClasse, 11, NumeroAucun);
  std::uint32_t proprietaire = 0;
  if (TResultat* r = o->TraiterForme(ModuleClasse, 5, classe, [&] {
        o->AllerAExistant(classe);
        if (classe == TAccesClasses::NumeroVide(base)) LeverErreurParCode(8, classe);
        if (partition == 0 || !cloExiste(base, "PARTITION", partition)) LeverErreurParCode(11, partition);
        proprietaire = TPartition::GetClasse(base, partition);
        if (proprietaire == classe) LeverErreurParCode(4, classe);
        if (!TAccesClasses::Existe(base, proprietaire)) LeverErreurParCode(11, partition);
      }))
    return r;
  if (!o->AvecEcriture()) return nullptr;
  ICascadesClasses* cascades = cloCascades(o);
  std::uint32_t partie = 0;
  TResultat* r = o->TraiterForme(ModuleClasse, 5, classe, [&] {
    TCl c;
    (void)TAccesClasses::LireArticle(base, classe, c);
    // The GEP data of the class, of its groups and of its parts.
    cloEtape(o, cascades, EtapeClasse::DetacherGEP, classe, 5, true);
    for (std::uint32_t g : TAccesClasses::GetGroupes(base, classe, false, false))
      TResultatParCode::LeverSiErreur(LibererCorrespondanceGEP(base, GenreGroupe, g, 0));
    for (std::uint32_t p : TAccesPartiesDeClasse::PartiesDeClasse(base, classe))
      TResultatParCode::LeverSiErreur(LibererCorrespondanceGEP(base, GenrePartieDeClasse, p, 0));
    // The part.
    TypePartieDeClasse modele;
    TAccesPartiesDeClasse::InitialiserArticle(modele);
    EcrireTexteCourt(&modele.Nom, LongueurNomPartieDeClasse, LireTexteCourt(&c.Nom));
    modele.Effectif = c.Effectif;
    modele.DivisionGEP = c.DivisionGEP;
    modele.NomDivisionGEP = c.NomDivisionGEP;
    modele.Classe = proprietaire;
    modele.Partition = partition;
    auto* creer = static_cast<TOrdreDBReseauCreation*>(OrdreCreerPartieDeClasseSurModele(base, modele, 0));
    if (creer == nullptr) LeverErreurParCode(5, classe);
    partie = creer->ExecuterEnLocal(0);
    // The groups that had the class have the part.
    TResultatParCode* echec = nullptr;
    for (std::uint32_t relation : TRelationGroupeComposante::RelationsDeComposante(base, GenreClasse, classe)) {
      TypeRelationGroupeComposante lien;
      if (!TRelationGroupeComposante::Lire(base, relation, lien)) continue;
      if (!TRelationGroupeComposante::ChercherRelationGroupeComposante(base, lien.Groupe, classe, GenreClasse) ||
          !SupprimerRelationGroupeComposanteCourante(base, false, &echec) ||
          !CreerComposanteDeGroupe(base, lien.Groupe, partie, GenrePartieDeClasse, &echec))
        TResultatParCode::LeverSiErreur(echec != nullptr ? echec : Creer<TResultatParCode>(ModuleClasse, 5, classe));
    }
    // The courses of the class have the part.
    for (std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, GenreClasse, classe)) {
      TypeRelationCoursRessource lien;
      if (!TRelationCoursRessource::Lire(base, relation, lien)) continue;
      lien.GenreRessource = GenrePartieDeClasse;
      lien.Ressource = partie;
      TResultat* refus = nullptr;
      if (!ModifierRelationCoursRessource(base->Contexte(), base->GetNumero(), relation, lien, &refus))
        TResultatParCode::LeverSiErreur(refus != nullptr ? refus : Creer<TResultatParCode>(ModuleClasse, 5, classe));
    }
    // The old class.
    TNetGenre* t = cloTable(o);
    if (t == nullptr || !t->AllerA(classe)) LeverErreurParCode(9, classe);
    const TParametreOrdre p[] = {{"GestionParEleve", true}, {"ForcerSiParDefaut", false}};
    TOrdreDBReseauModal* suppression = CreerOrdreAbstrait(t, "TOrdreSupprimerClasse", p, 0);
    if (suppression == nullptr) LeverErreurParCode(9, classe);
    suppression->ExecuterEnLocal();
    // The other parts of its new class.
    const std::vector<std::uint32_t> autres =
        TAccesPartiesDeClasse::PartiesDeClasseHorsPartition(base, proprietaire, partition);
    if (!autres.empty() && cascades != nullptr && cascades->LierPartieTransformee() &&
        !LierLaPartieAuxParties(base, partie, autres, false, true, &echec, 0))
      TResultatParCode::LeverSiErreur(echec != nullptr ? echec : Creer<TResultatParCode>(ModuleClasse, 5, classe));
  });
  if (r == nullptr) creation->SetNumeroCree(partie);
  return r;
}

}  // namespace OrdresClasse

}  // namespace brevanor
