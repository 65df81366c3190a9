<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en_US">
<context>
    <name>EventManager_c</name>
    <message>
        <source>NO EVENT</source>
        <translation>AUCUN ÉVÉNEMENT</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Mise sous tension</translation>
    </message>
    <message>
        <source>UI Navigation</source>
        <translation>Navigation de l'interface</translation>
    </message>
    <message>
        <source>RAM Usage</source>
        <translation>Utilisation de la RAM</translation>
    </message>
    <message>
        <source>Disk Usage</source>
        <translation>Utilisation du disque</translation>
    </message>
    <message>
        <source>Memory Clean</source>
        <translation>Nettoyage de la mémoire</translation>
    </message>
    <message>
        <source>RAM Fragmentation</source>
        <translation>Fragmentation de la RAM</translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation>Porte ouverte</translation>
    </message>
    <message>
        <source>Door Open - Please Close To Continue Operation</source>
        <translation>Porte ouverte - Fermez-la pour continuer</translation>
    </message>
    <message>
        <source>1. Door Open.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Porte ouverte.
2. Suivez les instructions à l'écran pour continuer.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Door Open.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Porte ouverte.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>No Communication With I/O</source>
        <translation>Aucune communication avec la carte d'E/S</translation>
    </message>
    <message>
        <source>Active Notice(s)</source>
        <translation>Avis actif(s)</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If No Communication With I/O persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Aucune communication avec la carte d'E/S » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: No Communication With I/O.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Aucune communication avec la carte d'E/S.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Loss Of Communication With I/O</source>
        <translation>Perte de communication avec la carte d'E/S</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Loss Of Communication With I/O persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Perte de communication avec la carte d'E/S » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Loss Of Communication With I/O.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Perte de communication avec la carte d'E/S.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Fill Time Too Long</source>
        <translation>Temps de remplissage trop long</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Fill Time Too Long persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Temps de remplissage trop long » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Fill Time Too Long.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Temps de remplissage trop long.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Left Bean Hopper Empty</source>
        <translation>Trémie à grains gauche vide</translation>
    </message>
    <message>
        <source>Left Bean Hopper Empty - Please Refill</source>
        <translation>Trémie à grains gauche vide - Remplissez-la</translation>
    </message>
    <message>
        <source>1. Left Bean Hopper Empty.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Trémie à grains gauche vide.
2. Suivez les instructions à l'écran pour continuer.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Left Bean Hopper Empty.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Trémie à grains gauche vide.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Right Bean Hopper Empty</source>
        <translation>Trémie à grains droite vide</translation>
    </message>
    <message>
        <source>Right Bean Hopper Empty - Please Refill</source>
        <translation>Trémie à grains droite vide - Remplissez-la</translation>
    </message>
    <message>
        <source>1. Right Bean Hopper Empty.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Trémie à grains droite vide.
2. Suivez les instructions à l'écran pour continuer.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Right Bean Hopper Empty.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Trémie à grains droite vide.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Grounds Bin Full</source>
        <translation>Bac à marc plein</translation>
    </message>
    <message>
        <source>Grounds Bin Full - Please Empty</source>
        <translation>Bac à marc plein - Videz-le</translation>
    </message>
    <message>
        <source>1. Grounds Bin Full.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Bac à marc plein.
2. Suivez les instructions à l'écran pour continuer.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Grounds Bin Full.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Bac à marc plein.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Grounds Bin Removed</source>
        <translation>Bac à marc retiré</translation>
    </message>
    <message>
        <source>Grounds Bin Removed - Please Replace</source>
        <translation>Bac à marc retiré - Remettez-le en place</translation>
    </message>
    <message>
        <source>1. Grounds Bin Removed.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Bac à marc retiré.
2. Suivez les instructions à l'écran pour continuer.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Grounds Bin Removed.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Bac à marc retiré.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Grounds Bin Almost Full</source>
        <translation>Bac à marc presque plein</translation>
    </message>
    <message>
        <source>1. Grounds Bin Almost Full.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Bac à marc presque plein.
2. Suivez les instructions à l'écran pour continuer.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Grounds Bin Almost Full.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Bac à marc presque plein.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>UI Tab Change</source>
        <translation>Changement d'onglet de l'interface</translation>
    </message>
    <message>
        <source>UI Dialog</source>
        <translation>Dialogue de l'interface</translation>
    </message>
    <message>
        <source>Center Bean Hopper Empty</source>
        <translation>Trémie à grains centrale vide</translation>
    </message>
    <message>
        <source>Center Bean Hopper Empty - Please Refill</source>
        <translation>Trémie à grains centrale vide - Remplissez-la</translation>
    </message>
    <message>
        <source>1. Center Bean Hopper Empty.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Trémie à grains centrale vide.
2. Suivez les instructions à l'écran pour continuer.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Center Bean Hopper Empty.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Trémie à grains centrale vide.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Loss Of QUELMlink Communication</source>
        <translation>Perte de communication avec QUELMlink</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Loss Of QUELMlink Communication persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Perte de communication avec QUELMlink » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Loss Of QUELMlink Communication.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Perte de communication avec QUELMlink.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Link Msg Error</source>
        <translation>Erreur de message de la liaison</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Link Msg Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de message de la liaison » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Link Msg Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de message de la liaison.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Rinse Recommended</source>
        <translation>Rinçage recommandé</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Rinse Recommended persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Rinçage recommandé » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Rinse Recommended.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Rinçage recommandé.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Rinse Interrupted</source>
        <translation>Rinçage interrompu</translation>
    </message>
    <message>
        <source>Cleaning Required</source>
        <translation>Nettoyage requis</translation>
    </message>
    <message>
        <source>Cleaning Interrupted</source>
        <translation>Nettoyage interrompu</translation>
    </message>
    <message>
        <source>Brew Lockout</source>
        <translation>Verrouillage de l'infusion</translation>
    </message>
    <message>
        <source>Brewing Locked Out</source>
        <translation>Infusion verrouillée</translation>
    </message>
    <message>
        <source>Free Vend</source>
        <translation>Distribution gratuite</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Display Core Temperature Alert</source>
        <translation>Alerte de température du processeur de l'écran</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Display Core Temperature Alert persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Alerte de température du processeur de l'écran » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Display Core Temperature Alert.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Alerte de température du processeur de l'écran.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Left Grinder Overcurrent</source>
        <translation>Surintensité du moulin gauche</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Left Grinder Overcurrent persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Surintensité du moulin gauche » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Left Grinder Overcurrent.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Surintensité du moulin gauche.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Left Grinder Nocurrent</source>
        <translation>Moulin gauche sans courant</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Left Grinder Nocurrent persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Moulin gauche sans courant » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Left Grinder Nocurrent.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Moulin gauche sans courant.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Right Grinder Overcurrent</source>
        <translation>Surintensité du moulin droit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Right Grinder Overcurrent persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Surintensité du moulin droit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Right Grinder Overcurrent.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Surintensité du moulin droit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Right Grinder Nocurrent</source>
        <translation>Moulin droit sans courant</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Right Grinder Nocurrent persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Moulin droit sans courant » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Right Grinder Nocurrent.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Moulin droit sans courant.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Center Grinder Overcurrent</source>
        <translation>Surintensité du moulin central</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Center Grinder Overcurrent persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Surintensité du moulin central » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Center Grinder Overcurrent.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Surintensité du moulin central.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Center Grinder Nocurrent</source>
        <translation>Moulin central sans courant</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Center Grinder Nocurrent persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Moulin central sans courant » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Center Grinder Nocurrent.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Moulin central sans courant.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Start Beverage Fail First</source>
        <translation>Premier échec du démarrage de la boisson</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Start Beverage Fail First persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Premier échec du démarrage de la boisson » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Start Beverage Fail First.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Premier échec du démarrage de la boisson.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Start Beverage Fail Multiple</source>
        <translation>Échecs répétés du démarrage de la boisson</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Start Beverage Fail Multiple persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Échecs répétés du démarrage de la boisson » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Start Beverage Fail Multiple.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Échecs répétés du démarrage de la boisson.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Rinse Lockout</source>
        <translation>Verrouillage pour rinçage</translation>
    </message>
    <message>
        <source>Rinse Required - Brewing Locked</source>
        <translation>Rinçage requis - Infusion verrouillée</translation>
    </message>
    <message>
        <source>Cleaning Lockout</source>
        <translation>Verrouillage pour nettoyage</translation>
    </message>
    <message>
        <source>Cleaning Required - Brewing Locked</source>
        <translation>Nettoyage requis - Infusion verrouillée</translation>
    </message>
    <message>
        <source>Left Hopper Not Detected</source>
        <translation>Trémie gauche non détectée</translation>
    </message>
    <message>
        <source>1. Left Hopper Not Detected.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Trémie gauche non détectée.
2. Suivez les instructions à l'écran pour continuer.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Left Hopper Not Detected.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Trémie gauche non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Center Hopper Not Detected</source>
        <translation>Trémie centrale non détectée</translation>
    </message>
    <message>
        <source>1. Center Hopper Not Detected.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Trémie centrale non détectée.
2. Suivez les instructions à l'écran pour continuer.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Center Hopper Not Detected.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Trémie centrale non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Right Hopper Not Detected</source>
        <translation>Trémie droite non détectée</translation>
    </message>
    <message>
        <source>Swiper Not Found</source>
        <translation>Racleur introuvable</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Swiper Not Found persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Racleur introuvable » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Swiper Not Found.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Racleur introuvable.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Swiper Did Not Extend</source>
        <translation>Le racleur ne s'est pas déployé</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Swiper Did Not Extend persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Le racleur ne s'est pas déployé » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Swiper Did Not Extend.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Le racleur ne s'est pas déployé.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Swiper Did Not Return</source>
        <translation>Le racleur n'est pas revenu</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Swiper Did Not Return persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Le racleur n'est pas revenu » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Swiper Did Not Return.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Le racleur n'est pas revenu.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Water Pump Low Flow Blockage</source>
        <translation>Pompe à eau : faible débit par obstruction</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Water Pump Low Flow Blockage persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Pompe à eau : faible débit par obstruction » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Water Pump Low Flow Blockage.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Pompe à eau : faible débit par obstruction.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Water Pump Stalled</source>
        <translation>Pompe à eau bloquée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Water Pump Stalled persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Pompe à eau bloquée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Water Pump Stalled.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Pompe à eau bloquée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Sensor Open</source>
        <translation>Sonde du réservoir final ouverte</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Sensor Open persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Sonde du réservoir final ouverte » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Sensor Open.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Sonde du réservoir final ouverte.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Sensor Open</source>
        <translation>Sonde du réservoir de préchauffage ouverte</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Sensor Open persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Sonde du réservoir de préchauffage ouverte » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Sensor Open.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Sonde du réservoir de préchauffage ouverte.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Sensor Open</source>
        <translation>Sonde du réservoir d'entrée ouverte</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Sensor Open persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Sonde du réservoir d'entrée ouverte » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Sensor Open.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Sonde du réservoir d'entrée ouverte.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Sensor Short</source>
        <translation>Sonde du réservoir final en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Sensor Short persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Sonde du réservoir final en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Sensor Short.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Sonde du réservoir final en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Sensor Short</source>
        <translation>Sonde du réservoir de préchauffage en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Sensor Short persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Sonde du réservoir de préchauffage en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Sensor Short.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Sonde du réservoir de préchauffage en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Sensor Short</source>
        <translation>Sonde du réservoir d'entrée en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Sensor Short persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Sonde du réservoir d'entrée en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Sensor Short.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Sonde du réservoir d'entrée en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Heat Too Long</source>
        <translation>Chauffe du réservoir final trop longue</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Heat Too Long persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Chauffe du réservoir final trop longue » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Heat Too Long.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Chauffe du réservoir final trop longue.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Heat Too Long</source>
        <translation>Chauffe du réservoir de préchauffage trop longue</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Heat Too Long persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Chauffe du réservoir de préchauffage trop longue » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Heat Too Long.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Chauffe du réservoir de préchauffage trop longue.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Heat Too Long</source>
        <translation>Chauffe du réservoir d'entrée trop longue</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Heat Too Long persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Chauffe du réservoir d'entrée trop longue » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Heat Too Long.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Chauffe du réservoir d'entrée trop longue.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Heat Off</source>
        <translation>Chauffe du réservoir final arrêtée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Heat Off persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Chauffe du réservoir final arrêtée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Heat Off.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Chauffe du réservoir final arrêtée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Heat Off</source>
        <translation>Chauffe du réservoir de préchauffage arrêtée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Heat Off persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Chauffe du réservoir de préchauffage arrêtée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Heat Off.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Chauffe du réservoir de préchauffage arrêtée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Heat Off</source>
        <translation>Chauffe du réservoir d'entrée arrêtée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Heat Off persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Chauffe du réservoir d'entrée arrêtée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Heat Off.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Chauffe du réservoir d'entrée arrêtée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Over Temp</source>
        <translation>Surchauffe du réservoir final</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Over Temp persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Surchauffe du réservoir final » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Over Temp.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Surchauffe du réservoir final.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Over Temp</source>
        <translation>Surchauffe du réservoir de préchauffage</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Over Temp persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Surchauffe du réservoir de préchauffage » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Over Temp.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Surchauffe du réservoir de préchauffage.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Over Temp</source>
        <translation>Surchauffe du réservoir d'entrée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Over Temp persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Surchauffe du réservoir d'entrée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Over Temp.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Surchauffe du réservoir d'entrée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Heat Test Fail</source>
        <translation>Échec du test de chauffe du réservoir final</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Heat Test Fail persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Échec du test de chauffe du réservoir final » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Heat Test Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Échec du test de chauffe du réservoir final.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Heat Test Fail</source>
        <translation>Échec du test de chauffe du réservoir de préchauffage</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Heat Test Fail persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Échec du test de chauffe du réservoir de préchauffage » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Heat Test Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Échec du test de chauffe du réservoir de préchauffage.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Heat Test Fail</source>
        <translation>Échec du test de chauffe du réservoir d'entrée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Heat Test Fail persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Échec du test de chauffe du réservoir d'entrée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Heat Test Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Échec du test de chauffe du réservoir d'entrée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Water Pump Low Flow Supply</source>
        <translation>Pompe à eau : faible débit d'alimentation</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Water Pump Low Flow Supply persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Pompe à eau : faible débit d'alimentation » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Water Pump Low Flow Supply.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Pompe à eau : faible débit d'alimentation.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Brew Error No Latch</source>
        <translation>Erreur d'infusion : pas de verrouillage</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error No Latch persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur d'infusion : pas de verrouillage » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error No Latch.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur d'infusion : pas de verrouillage.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Brew Error Grind Timeout</source>
        <translation>Erreur d'infusion : délai de mouture dépassé</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error Grind Timeout persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur d'infusion : délai de mouture dépassé » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error Grind Timeout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur d'infusion : délai de mouture dépassé.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Brew Error Piston Move Timeout</source>
        <translation>Erreur d'infusion : délai de déplacement du piston dépassé</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error Piston Move Timeout persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur d'infusion : délai de déplacement du piston dépassé » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error Piston Move Timeout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur d'infusion : délai de déplacement du piston dépassé.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Brew Error Pump Timeout</source>
        <translation>Erreur d'infusion : délai de la pompe dépassé</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error Pump Timeout persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur d'infusion : délai de la pompe dépassé » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error Pump Timeout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur d'infusion : délai de la pompe dépassé.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Brew Error Pushout Timeout</source>
        <translation>Erreur d'infusion : délai d'éjection dépassé</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error Pushout Timeout persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur d'infusion : délai d'éjection dépassé » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error Pushout Timeout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur d'infusion : délai d'éjection dépassé.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Brew Error No Swipe</source>
        <translation>Erreur d'infusion : pas de raclage</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error No Swipe persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur d'infusion : pas de raclage » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error No Swipe.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur d'infusion : pas de raclage.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Brew Error No Swipe Return</source>
        <translation>Erreur d'infusion : pas de retour du racleur</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error No Swipe Return persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur d'infusion : pas de retour du racleur » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error No Swipe Return.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur d'infusion : pas de retour du racleur.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Brew Error Piston Not Ready</source>
        <translation>Erreur d'infusion : piston non prêt</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error Piston Not Ready persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur d'infusion : piston non prêt » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error Piston Not Ready.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur d'infusion : piston non prêt.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Command While Position Unknown</source>
        <translation>Commande du piston en position inconnue</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Command While Position Unknown persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Commande du piston en position inconnue » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Command While Position Unknown.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Commande du piston en position inconnue.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Home Not Open</source>
        <translation>Erreur du piston : position initiale non ouverte</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Home Not Open persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : position initiale non ouverte » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Home Not Open.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : position initiale non ouverte.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Up Not Home</source>
        <translation>Erreur du piston : blocage en montée hors de la position initiale</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Up Not Home persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : blocage en montée hors de la position initiale » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Up Not Home.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : blocage en montée hors de la position initiale.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Timeout Seek Home</source>
        <translation>Erreur du piston : délai dépassé en recherche de la position initiale</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Timeout Seek Home persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : délai dépassé en recherche de la position initiale » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Timeout Seek Home.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : délai dépassé en recherche de la position initiale.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Timeout Seek Bottom</source>
        <translation>Erreur du piston : délai dépassé en recherche du bas</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Timeout Seek Bottom persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : délai dépassé en recherche du bas » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Timeout Seek Bottom.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : délai dépassé en recherche du bas.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Timeout Locating</source>
        <translation>Erreur du piston : délai dépassé en localisation</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Timeout Locating persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : délai dépassé en localisation » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Timeout Locating.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : délai dépassé en localisation.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Down No Latch</source>
        <translation>Erreur du piston : blocage en descente sans verrouillage</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Down No Latch persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : blocage en descente sans verrouillage » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Down No Latch.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : blocage en descente sans verrouillage.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Down Outside</source>
        <translation>Erreur du piston : blocage en descente à l'extérieur</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Down Outside persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : blocage en descente à l'extérieur » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Down Outside.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : blocage en descente à l'extérieur.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Down Chamber Entry</source>
        <translation>Erreur du piston : blocage en descente à l'entrée de la chambre</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Down Chamber Entry persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : blocage en descente à l'entrée de la chambre » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Down Chamber Entry.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : blocage en descente à l'entrée de la chambre.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Down Oring Entry</source>
        <translation>Erreur du piston : blocage en descente à l'entrée du joint torique</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Down Oring Entry persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : blocage en descente à l'entrée du joint torique » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Down Oring Entry.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : blocage en descente à l'entrée du joint torique.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Down Latched</source>
        <translation>Erreur du piston : blocage en descente, verrouillé</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Down Latched persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : blocage en descente, verrouillé » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Down Latched.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : blocage en descente, verrouillé.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Up Latched</source>
        <translation>Erreur du piston : blocage en montée, verrouillé</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Up Latched persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : blocage en montée, verrouillé » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Up Latched.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : blocage en montée, verrouillé.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Up At Latch</source>
        <translation>Erreur du piston : blocage en montée au verrou</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Up At Latch persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : blocage en montée au verrou » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Up At Latch.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : blocage en montée au verrou.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Up Inside</source>
        <translation>Erreur du piston : blocage en montée à l'intérieur</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Up Inside persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : blocage en montée à l'intérieur » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Up Inside.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : blocage en montée à l'intérieur.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Up At Home</source>
        <translation>Erreur du piston : blocage en montée à la position initiale</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Up At Home persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : blocage en montée à la position initiale » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Up At Home.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : blocage en montée à la position initiale.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Up Outside</source>
        <translation>Erreur du piston : blocage en montée à l'extérieur</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Up Outside persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : blocage en montée à l'extérieur » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Up Outside.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : blocage en montée à l'extérieur.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Chiller Uninstalled</source>
        <translation>Refroidisseur désinstallé</translation>
    </message>
    <message>
        <source>Chiller Not Installed</source>
        <translation>Refroidisseur non installé</translation>
    </message>
    <message>
        <source>Drip Tray Removed</source>
        <translation>Bac d'égouttage retiré</translation>
    </message>
    <message>
        <source>Drip Tray Removed - Please Replace</source>
        <translation>Bac d'égouttage retiré - Remettez-le en place</translation>
    </message>
    <message>
        <source>1. Drip Tray Removed.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Bac d'égouttage retiré.
2. Suivez les instructions à l'écran pour continuer.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Drip Tray Removed.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Bac d'égouttage retiré.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Brew Error Piston Not Closed</source>
        <translation>Erreur d'infusion : piston non fermé</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error Piston Not Closed persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur d'infusion : piston non fermé » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error Piston Not Closed.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur d'infusion : piston non fermé.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Init No Latch</source>
        <translation>Erreur du piston : initialisation sans verrouillage</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Init No Latch persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : initialisation sans verrouillage » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Init No Latch.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : initialisation sans verrouillage.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Init Fail</source>
        <translation>Erreur du piston : échec de l'initialisation</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Init Fail persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : échec de l'initialisation » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Init Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : échec de l'initialisation.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Comm Fail</source>
        <translation>Erreur du piston : échec de communication</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Comm Fail persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : échec de communication » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Comm Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : échec de communication.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Brew Error Pump Flow Limit</source>
        <translation>Erreur d'infusion : limite de débit de la pompe</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error Pump Flow Limit persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur d'infusion : limite de débit de la pompe » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error Pump Flow Limit.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur d'infusion : limite de débit de la pompe.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Motor Configuration Error</source>
        <translation>Erreur de configuration du moteur du piston</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Motor Configuration Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de configuration du moteur du piston » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Motor Configuration Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de configuration du moteur du piston.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>QUELMlink Activated</source>
        <translation>QUELMlink activé</translation>
    </message>
    <message>
        <source>Rinse Start</source>
        <translation>Début du rinçage</translation>
    </message>
    <message>
        <source>Clean Start</source>
        <translation>Début du nettoyage</translation>
    </message>
    <message>
        <source>Machine Scheduler</source>
        <translation>Programmateur de la machine</translation>
    </message>
    <message>
        <source>HVIO Boot Loader Updated</source>
        <translation>Chargeur d'amorçage HVIO mis à jour</translation>
    </message>
    <message>
        <source>I/O Boot Loader Updated</source>
        <translation>Chargeur d'amorçage E/S mis à jour</translation>
    </message>
    <message>
        <source>HVIO Software Updated</source>
        <translation>Logiciel HVIO mis à jour</translation>
    </message>
    <message>
        <source>I/O Software Updated</source>
        <translation>Logiciel E/S mis à jour</translation>
    </message>
    <message>
        <source>Display Software Updated</source>
        <translation>Logiciel de l'écran mis à jour</translation>
    </message>
    <message>
        <source>5V Supply Error</source>
        <translation>Erreur de l'alimentation 5 V</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If 5V Supply Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de l'alimentation 5 V » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: 5V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de l'alimentation 5 V.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>24V Supply Error</source>
        <translation>Erreur de l'alimentation 24 V</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If 24V Supply Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de l'alimentation 24 V » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: 24V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de l'alimentation 24 V.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>48V Supply Error</source>
        <translation>Erreur de l'alimentation 48 V</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If 48V Supply Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de l'alimentation 48 V » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: 48V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de l'alimentation 48 V.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Receive Overrun</source>
        <translation>Débordement de réception</translation>
    </message>
    <message>
        <source>New Recipe Add</source>
        <translation>Nouvelle recette ajoutée</translation>
    </message>
    <message>
        <source>Watchdog Reset</source>
        <translation>Réinitialisation par le chien de garde</translation>
    </message>
    <message>
        <source>Date Time Change User</source>
        <translation>Changement de date et d'heure par l'utilisateur</translation>
    </message>
    <message>
        <source>Date Time Change Auto</source>
        <translation>Changement automatique de date et d'heure</translation>
    </message>
    <message>
        <source>Display Software Needed</source>
        <translation>Logiciel de l'écran requis</translation>
    </message>
    <message>
        <source>I/O Software Needed</source>
        <translation>Logiciel E/S requis</translation>
    </message>
    <message>
        <source>I/O Boot Loader Needed</source>
        <translation>Chargeur d'amorçage E/S requis</translation>
    </message>
    <message>
        <source>HVIO Software Needed</source>
        <translation>Logiciel HVIO requis</translation>
    </message>
    <message>
        <source>HVIO Boot Loader Needed</source>
        <translation>Chargeur d'amorçage HVIO requis</translation>
    </message>
    <message>
        <source>Model Change</source>
        <translation>Changement de modèle</translation>
    </message>
    <message>
        <source>Model Config Invalid</source>
        <translation>Configuration du modèle non valide</translation>
    </message>
    <message>
        <source>Model Configuration Invalid</source>
        <translation>Configuration du modèle non valide</translation>
    </message>
    <message>
        <source>Energy Saver On</source>
        <translation>Économiseur d'énergie activé</translation>
    </message>
    <message>
        <source>Dispense</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>System Resetting</source>
        <translation>Réinitialisation du système</translation>
    </message>
    <message>
        <source>Tank Not Full</source>
        <translation>Réservoir non plein</translation>
    </message>
    <message>
        <source>Tank Filling - Please Wait</source>
        <translation>Remplissage du réservoir - Veuillez patienter</translation>
    </message>
    <message>
        <source>Bean Hopper ID Mismatch</source>
        <translation>Identifiant de trémie à grains non concordant</translation>
    </message>
    <message>
        <source>Bean Hopper Mismatch - Check Hopper Positions</source>
        <translation>Trémies non concordantes - Vérifiez leurs positions</translation>
    </message>
    <message>
        <source>Dispense Start Fail</source>
        <translation>Échec du démarrage de la distribution</translation>
    </message>
    <message>
        <source>Grounds Bin Sensor Error</source>
        <translation>Erreur du capteur du bac à marc</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Grounds Bin Sensor Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du capteur du bac à marc » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Grounds Bin Sensor Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du capteur du bac à marc.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Init Pressure</source>
        <translation>Erreur du piston : pression d'initialisation</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Init Pressure persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : pression d'initialisation » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Init Pressure.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : pression d'initialisation.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>No Communication With HVIO</source>
        <translation>Aucune communication avec HVIO</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If No Communication With HVIO persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Aucune communication avec HVIO » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: No Communication With HVIO.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Aucune communication avec HVIO.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Loss Of Communication With HVIO</source>
        <translation>Perte de communication avec HVIO</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Loss Of Communication With HVIO persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Perte de communication avec HVIO » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Loss Of Communication With HVIO.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Perte de communication avec HVIO.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>HVIO Internal 24V Supply Error</source>
        <translation>Erreur de l'alimentation interne 24 V HVIO</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If HVIO Internal 24V Supply Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de l'alimentation interne 24 V HVIO » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: HVIO Internal 24V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de l'alimentation interne 24 V HVIO.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>HVIO External 24V Supply Error</source>
        <translation>Erreur de l'alimentation externe 24 V HVIO</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If HVIO External 24V Supply Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de l'alimentation externe 24 V HVIO » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: HVIO External 24V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de l'alimentation externe 24 V HVIO.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>HVIO External 5V Supply Error</source>
        <translation>Erreur de l'alimentation externe 5 V HVIO</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If HVIO External 5V Supply Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de l'alimentation externe 5 V HVIO » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: HVIO External 5V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de l'alimentation externe 5 V HVIO.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>I/O Internal 5V Supply Error</source>
        <translation>Erreur de l'alimentation interne 5 V E/S</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If I/O Internal 5V Supply Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de l'alimentation interne 5 V E/S » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: I/O Internal 5V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de l'alimentation interne 5 V E/S.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>HVIO Internal 5V Supply Error</source>
        <translation>Erreur de l'alimentation interne 5 V HVIO</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If HVIO Internal 5V Supply Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de l'alimentation interne 5 V HVIO » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: HVIO Internal 5V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de l'alimentation interne 5 V HVIO.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>HVIO Internal 16V Supply Error</source>
        <translation>Erreur de l'alimentation interne 16 V HVIO</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If HVIO Internal 16V Supply Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de l'alimentation interne 16 V HVIO » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: HVIO Internal 16V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de l'alimentation interne 16 V HVIO.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Motor Supply Error</source>
        <translation>Erreur de l'alimentation des moteurs</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Motor Supply Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de l'alimentation des moteurs » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Motor Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de l'alimentation des moteurs.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>I/O Watchdog Reset</source>
        <translation>Réinitialisation par le chien de garde E/S</translation>
    </message>
    <message>
        <source>HVIO Watchdog Reset</source>
        <translation>Réinitialisation par le chien de garde HVIO</translation>
    </message>
    <message>
        <source>I/O Core Temperature Alert</source>
        <translation>Alerte de température du processeur E/S</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If I/O Core Temperature Alert persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Alerte de température du processeur E/S » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: I/O Core Temperature Alert.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Alerte de température du processeur E/S.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>I/O Unexpected Power Usage</source>
        <translation>Consommation d'énergie inattendue E/S</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If I/O Unexpected Power Usage persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Consommation d'énergie inattendue E/S » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: I/O Unexpected Power Usage.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Consommation d'énergie inattendue E/S.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Display Communication Error</source>
        <translation>Erreur de communication de l'écran</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Display Communication Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de communication de l'écran » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Display Communication Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de communication de l'écran.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Fan Speed Error 1</source>
        <translation>Erreur de vitesse du ventilateur 1</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Fan Speed Error 1 persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de vitesse du ventilateur 1 » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Fan Speed Error 1.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de vitesse du ventilateur 1.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Fan Speed Error 2</source>
        <translation>Erreur de vitesse du ventilateur 2</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Fan Speed Error 2 persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de vitesse du ventilateur 2 » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Fan Speed Error 2.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de vitesse du ventilateur 2.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Fan Speed Error 3</source>
        <translation>Erreur de vitesse du ventilateur 3</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Fan Speed Error 3 persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de vitesse du ventilateur 3 » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Fan Speed Error 3.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de vitesse du ventilateur 3.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Fan Speed Error 4</source>
        <translation>Erreur de vitesse du ventilateur 4</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Fan Speed Error 4 persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur de vitesse du ventilateur 4 » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Fan Speed Error 4.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur de vitesse du ventilateur 4.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Preventative Maintenance Due (Cycles)</source>
        <translation>Entretien préventif à faire (cycles)</translation>
    </message>
    <message>
        <source>Preventative Maintenance Due</source>
        <translation>Entretien préventif à faire</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preventative Maintenance Due (Cycles) persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Entretien préventif à faire (cycles) » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preventative Maintenance Due (Cycles).
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Entretien préventif à faire (cycles).
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Preventative Maintenance Due (Days)</source>
        <translation>Entretien préventif à faire (jours)</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preventative Maintenance Due (Days) persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Entretien préventif à faire (jours) » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preventative Maintenance Due (Days).
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Entretien préventif à faire (jours).
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Water Filter Change Due (Cycles)</source>
        <translation>Changement du filtre à eau à faire (cycles)</translation>
    </message>
    <message>
        <source>Water Filter Change Due</source>
        <translation>Changement du filtre à eau à faire</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Water Filter Change Due (Cycles) persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Changement du filtre à eau à faire (cycles) » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Water Filter Change Due (Cycles).
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Changement du filtre à eau à faire (cycles).
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Water Filter Change Due (Days)</source>
        <translation>Changement du filtre à eau à faire (jours)</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Water Filter Change Due (Days) persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Changement du filtre à eau à faire (jours) » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Water Filter Change Due (Days).
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Changement du filtre à eau à faire (jours).
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Low Voltage</source>
        <translation>Basse tension du réservoir final</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Low Voltage persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Basse tension du réservoir final » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Low Voltage.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Basse tension du réservoir final.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Unexpected Power</source>
        <translation>Puissance inattendue du réservoir final</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Unexpected Power persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Puissance inattendue du réservoir final » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Unexpected Power.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Puissance inattendue du réservoir final.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Low Voltage</source>
        <translation>Basse tension du réservoir de préchauffage</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Low Voltage persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Basse tension du réservoir de préchauffage » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Low Voltage.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Basse tension du réservoir de préchauffage.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Unexpected Power</source>
        <translation>Puissance inattendue du réservoir de préchauffage</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Unexpected Power persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Puissance inattendue du réservoir de préchauffage » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Unexpected Power.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Puissance inattendue du réservoir de préchauffage.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Low Voltage</source>
        <translation>Basse tension du réservoir d'entrée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Low Voltage persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Basse tension du réservoir d'entrée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Low Voltage.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Basse tension du réservoir d'entrée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Unexpected Power</source>
        <translation>Puissance inattendue du réservoir d'entrée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Unexpected Power persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Puissance inattendue du réservoir d'entrée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Unexpected Power.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Puissance inattendue du réservoir d'entrée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Software Update Available</source>
        <translation>Mise à jour du logiciel disponible</translation>
    </message>
    <message>
        <source>Configuration Update Available</source>
        <translation>Mise à jour de la configuration disponible</translation>
    </message>
    <message>
        <source>USB Stick Present</source>
        <translation>Clé USB présente</translation>
    </message>
    <message>
        <source>Multiple USB Sticks Detected</source>
        <translation>Plusieurs clés USB détectées</translation>
    </message>
    <message>
        <source>Multiple USB Sticks Detected - Remove All But One</source>
        <translation>Plusieurs clés USB détectées - N'en laissez qu'une</translation>
    </message>
    <message>
        <source>USB Stick Detected During File Transfer</source>
        <translation>Clé USB détectée pendant le transfert de fichiers</translation>
    </message>
    <message>
        <source>Remove USB Stick - File Transfer In Progress</source>
        <translation>Retirez la clé USB - Transfert de fichiers en cours</translation>
    </message>
    <message>
        <source>Remote Upgrade In Progress</source>
        <translation>Mise à niveau à distance en cours</translation>
    </message>
    <message>
        <source>Invalid USB Insertion</source>
        <translation>Insertion USB non valide</translation>
    </message>
    <message>
        <source>Software Update Success</source>
        <translation>Mise à jour du logiciel réussie</translation>
    </message>
    <message>
        <source>Software Update Failure</source>
        <translation>Échec de la mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Software Update Failed</source>
        <translation>La mise à jour du logiciel a échoué</translation>
    </message>
    <message>
        <source>Configuration Update Success</source>
        <translation>Mise à jour de la configuration réussie</translation>
    </message>
    <message>
        <source>Configuration Update Failure</source>
        <translation>Échec de la mise à jour de la configuration</translation>
    </message>
    <message>
        <source>Configuration Update Failed</source>
        <translation>La mise à jour de la configuration a échoué</translation>
    </message>
    <message>
        <source>Valve Inlet Shorted</source>
        <translation>Vanne d'entrée en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Inlet Shorted persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne d'entrée en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Inlet Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne d'entrée en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Fill Shorted</source>
        <translation>Vanne de remplissage de la chambre d'infusion en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Fill Shorted persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne de remplissage de la chambre d'infusion en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Fill Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne de remplissage de la chambre d'infusion en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Hotwater Shorted</source>
        <translation>Vanne d'eau chaude en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Hotwater Shorted persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne d'eau chaude en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Hotwater Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne d'eau chaude en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Tank Drain Shorted</source>
        <translation>Vanne de vidange du réservoir d'infusion en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Tank Drain Shorted persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne de vidange du réservoir d'infusion en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Tank Drain Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne de vidange du réservoir d'infusion en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Dispense Shorted</source>
        <translation>Vanne de distribution de la chambre d'infusion en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Dispense Shorted persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne de distribution de la chambre d'infusion en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Dispense Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne de distribution de la chambre d'infusion en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Top Piston Shorted</source>
        <translation>Vanne du piston supérieur en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Top Piston Shorted persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne du piston supérieur en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Top Piston Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne du piston supérieur en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Ambient Shorted</source>
        <translation>Vanne d'eau ambiante en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Ambient Shorted persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne d'eau ambiante en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Ambient Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne d'eau ambiante en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Drain Shorted</source>
        <translation>Vanne de vidange de la chambre d'infusion en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Drain Shorted persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne de vidange de la chambre d'infusion en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Drain Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne de vidange de la chambre d'infusion en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Vent Shorted</source>
        <translation>Vanne d'évent de la chambre d'infusion en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Vent Shorted persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne d'évent de la chambre d'infusion en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Vent Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne d'évent de la chambre d'infusion en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Chiller In Shorted</source>
        <translation>Vanne d'entrée du refroidisseur en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Chiller In Shorted persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne d'entrée du refroidisseur en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Chiller In Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne d'entrée du refroidisseur en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Chiller Out Shorted</source>
        <translation>Vanne de sortie du refroidisseur en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Chiller Out Shorted persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne de sortie du refroidisseur en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Chiller Out Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne de sortie du refroidisseur en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Chiller Water Shorted</source>
        <translation>Vanne d'eau du refroidisseur en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Chiller Water Shorted persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne d'eau du refroidisseur en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Chiller Water Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne d'eau du refroidisseur en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Inlet No Detect</source>
        <translation>Vanne d'entrée non détectée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Inlet No Detect persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne d'entrée non détectée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Inlet No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne d'entrée non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Fill No Detect</source>
        <translation>Vanne de remplissage de la chambre d'infusion non détectée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Fill No Detect persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne de remplissage de la chambre d'infusion non détectée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Fill No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne de remplissage de la chambre d'infusion non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Hotwater No Detect</source>
        <translation>Vanne d'eau chaude non détectée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Hotwater No Detect persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne d'eau chaude non détectée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Hotwater No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne d'eau chaude non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Tank Drain No Detect</source>
        <translation>Vanne de vidange du réservoir d'infusion non détectée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Tank Drain No Detect persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne de vidange du réservoir d'infusion non détectée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Tank Drain No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne de vidange du réservoir d'infusion non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Dispense No Detect</source>
        <translation>Vanne de distribution de la chambre d'infusion non détectée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Dispense No Detect persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne de distribution de la chambre d'infusion non détectée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Dispense No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne de distribution de la chambre d'infusion non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Top Piston No Detect</source>
        <translation>Vanne du piston supérieur non détectée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Top Piston No Detect persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne du piston supérieur non détectée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Top Piston No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne du piston supérieur non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Ambient No Detect</source>
        <translation>Vanne d'eau ambiante non détectée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Ambient No Detect persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne d'eau ambiante non détectée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Ambient No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne d'eau ambiante non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Drain No Detect</source>
        <translation>Vanne de vidange de la chambre d'infusion non détectée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Drain No Detect persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne de vidange de la chambre d'infusion non détectée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Drain No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne de vidange de la chambre d'infusion non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Vent No Detect</source>
        <translation>Vanne d'évent de la chambre d'infusion non détectée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Vent No Detect persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne d'évent de la chambre d'infusion non détectée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Vent No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne d'évent de la chambre d'infusion non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Chiller In No Detect</source>
        <translation>Vanne d'entrée du refroidisseur non détectée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Chiller In No Detect persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne d'entrée du refroidisseur non détectée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Chiller In No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne d'entrée du refroidisseur non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Chiller Out No Detect</source>
        <translation>Vanne de sortie du refroidisseur non détectée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Chiller Out No Detect persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne de sortie du refroidisseur non détectée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Chiller Out No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne de sortie du refroidisseur non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Chiller Water No Detect</source>
        <translation>Vanne d'eau du refroidisseur non détectée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Chiller Water No Detect persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne d'eau du refroidisseur non détectée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Chiller Water No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne d'eau du refroidisseur non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Down At Swiper</source>
        <translation>Erreur du piston : blocage en descente au racleur</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Down At Swiper persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : blocage en descente au racleur » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Down At Swiper.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : blocage en descente au racleur.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Water Pump Flow Meter Fail</source>
        <translation>Défaillance du débitmètre de la pompe à eau</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Water Pump Flow Meter Fail persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Défaillance du débitmètre de la pompe à eau » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Water Pump Flow Meter Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Défaillance du débitmètre de la pompe à eau.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Brew Pressure Transducer Fail</source>
        <translation>Défaillance du capteur de pression d'infusion</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Pressure Transducer Fail persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Défaillance du capteur de pression d'infusion » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Pressure Transducer Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Défaillance du capteur de pression d'infusion.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Pump Pressure Transducer Fail</source>
        <translation>Défaillance du capteur de pression de la pompe</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Pump Pressure Transducer Fail persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Défaillance du capteur de pression de la pompe » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Pump Pressure Transducer Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Défaillance du capteur de pression de la pompe.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Pressure Sensor Configuration Mismatch</source>
        <translation>Configuration du capteur de pression non concordante</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Pressure Sensor Configuration Mismatch persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Configuration du capteur de pression non concordante » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Pressure Sensor Configuration Mismatch.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Configuration du capteur de pression non concordante.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>AC Line Over Voltage</source>
        <translation>Surtension du secteur CA</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If AC Line Over Voltage persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Surtension du secteur CA » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: AC Line Over Voltage.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Surtension du secteur CA.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>AC Supply Not Detected</source>
        <translation>Alimentation CA non détectée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If AC Supply Not Detected persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Alimentation CA non détectée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: AC Supply Not Detected.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Alimentation CA non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Heater Overload Lockout</source>
        <translation>Verrouillage pour surcharge de l'élément chauffant</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Heater Overload Lockout persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Verrouillage pour surcharge de l'élément chauffant » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Heater Overload Lockout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Verrouillage pour surcharge de l'élément chauffant.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Left Hopper Removed During Grinding</source>
        <translation>Trémie gauche retirée pendant la mouture</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Left Hopper Removed During Grinding persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Trémie gauche retirée pendant la mouture » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Left Hopper Removed During Grinding.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Trémie gauche retirée pendant la mouture.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Center Hopper Removed During Grinding</source>
        <translation>Trémie centrale retirée pendant la mouture</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Center Hopper Removed During Grinding persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Trémie centrale retirée pendant la mouture » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Center Hopper Removed During Grinding.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Trémie centrale retirée pendant la mouture.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Right Hopper Removed During Grinding</source>
        <translation>Trémie droite retirée pendant la mouture</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Right Hopper Removed During Grinding persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Trémie droite retirée pendant la mouture » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Right Hopper Removed During Grinding.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Trémie droite retirée pendant la mouture.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Clean Complete</source>
        <translation>Nettoyage terminé</translation>
    </message>
    <message>
        <source>Rinse Complete</source>
        <translation>Rinçage terminé</translation>
    </message>
    <message>
        <source>Push And Hold Hot Water</source>
        <translation>Maintenir enfoncé pour l'eau chaude</translation>
    </message>
    <message>
        <source>Push And Hold Ambient Water</source>
        <translation>Maintenir enfoncé pour l'eau ambiante</translation>
    </message>
    <message>
        <source>Dispense Cancel</source>
        <translation>Distribution annulée</translation>
    </message>
    <message>
        <source>Service Message</source>
        <translation>Message de service</translation>
    </message>
    <message>
        <source>Recipe Cup Count Cleared</source>
        <translation>Compteur de tasses de la recette remis à zéro</translation>
    </message>
    <message>
        <source>Recipe Store Damaged</source>
        <translation>Fichier des recettes endommagé</translation>
    </message>
    <message>
        <source>Product Store Damaged</source>
        <translation>Fichier des produits endommagé</translation>
    </message>
    <message>
        <source>Recipe Value Out Of Range</source>
        <translation>Valeur de recette hors limites</translation>
    </message>
    <message>
        <source>Drink Statistics Database Damaged</source>
        <translation>Base de données des statistiques de boissons endommagée</translation>
    </message>
    <message>
        <source>Cleaning Log Database Damaged</source>
        <translation>Base de données du journal de nettoyage endommagée</translation>
    </message>
    <message>
        <source>Content Import Interrupted</source>
        <translation>Importation de contenu interrompue</translation>
    </message>
    <message>
        <source>All Recipe Cup Count Cleared</source>
        <translation>Compteurs de tasses de toutes les recettes remis à zéro</translation>
    </message>
    <message>
        <source>Product Data Cleared</source>
        <translation>Données du produit effacées</translation>
    </message>
    <message>
        <source>All Product Data Cleared</source>
        <translation>Données de tous les produits effacées</translation>
    </message>
    <message>
        <source>I/O Init Message Received</source>
        <translation>Message d'initialisation E/S reçu</translation>
    </message>
    <message>
        <source>Dispense Fail</source>
        <translation>Échec de la distribution</translation>
    </message>
    <message>
        <source>Piston Error Home Not Detected</source>
        <translation>Erreur du piston : position initiale non détectée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Home Not Detected persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : position initiale non détectée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Home Not Detected.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : position initiale non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Init Pending</source>
        <translation>Erreur du piston : initialisation en attente</translation>
    </message>
    <message>
        <source>Brewer Initializing - Please Wait</source>
        <translation>Initialisation de l'infuseur - Veuillez patienter</translation>
    </message>
    <message>
        <source>Drip Tray Clean Recommended</source>
        <translation>Nettoyage du bac d'égouttage recommandé</translation>
    </message>
    <message>
        <source>Drip Tray Cleaning Recommended</source>
        <translation>Nettoyage du bac d'égouttage recommandé</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Drip Tray Clean Recommended persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Nettoyage du bac d'égouttage recommandé » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Drip Tray Clean Recommended.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Nettoyage du bac d'égouttage recommandé.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Cleaning Auto Start</source>
        <translation>Démarrage automatique du nettoyage</translation>
    </message>
    <message>
        <source>QUELMlink Data Cloud Connected</source>
        <translation>QUELMlink connecté au nuage de données</translation>
    </message>
    <message>
        <source>QUELMlink File Transfer Cloud Connected</source>
        <translation>QUELMlink connecté au nuage de transfert de fichiers</translation>
    </message>
    <message>
        <source>QUELMlink Cloud Watchdog</source>
        <translation>Chien de garde du nuage QUELMlink</translation>
    </message>
    <message>
        <source>QUELMlink Serial Watchdog</source>
        <translation>Chien de garde série QUELMlink</translation>
    </message>
    <message>
        <source>QUELMlink Data Flow Paused</source>
        <translation>Flux de données QUELMlink en pause</translation>
    </message>
    <message>
        <source>QUELMlink Data Flow Resumed</source>
        <translation>Flux de données QUELMlink repris</translation>
    </message>
    <message>
        <source>Invalid Video File Screen Saver</source>
        <translation>Fichier vidéo non valide : économiseur d'écran</translation>
    </message>
    <message>
        <source>Invalid Screen Saver Video File</source>
        <translation>Fichier vidéo de l'économiseur d'écran non valide</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Invalid Video File Screen Saver persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Fichier vidéo non valide : économiseur d'écran » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Invalid Video File Screen Saver.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Fichier vidéo non valide : économiseur d'écran.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Invalid Video File Brew</source>
        <translation>Fichier vidéo non valide : infusion</translation>
    </message>
    <message>
        <source>Invalid Brew Video File</source>
        <translation>Fichier vidéo d'infusion non valide</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Invalid Video File Brew persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Fichier vidéo non valide : infusion » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Invalid Video File Brew.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Fichier vidéo non valide : infusion.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Invalid Video File Training</source>
        <translation>Fichier vidéo non valide : formation</translation>
    </message>
    <message>
        <source>Invalid Training Video File</source>
        <translation>Fichier vidéo de formation non valide</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Invalid Video File Training persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Fichier vidéo non valide : formation » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Invalid Video File Training.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Fichier vidéo non valide : formation.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Hotwater Direct Shorted</source>
        <translation>Vanne directe d'eau chaude en court-circuit</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Hotwater Direct Shorted persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne directe d'eau chaude en court-circuit » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Hotwater Direct Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne directe d'eau chaude en court-circuit.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Valve Hotwater Direct No Detect</source>
        <translation>Vanne directe d'eau chaude non détectée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Hotwater Direct No Detect persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne directe d'eau chaude non détectée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Hotwater Direct No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne directe d'eau chaude non détectée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Direct Hot Water Valve Uninstalled</source>
        <translation>Vanne directe d'eau chaude désinstallée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Direct Hot Water Valve Uninstalled persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Vanne directe d'eau chaude désinstallée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Direct Hot Water Valve Uninstalled.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Vanne directe d'eau chaude désinstallée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Low Power Mode Capable Installed</source>
        <translation>Mode basse consommation disponible installé</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Low Power Mode Capable Installed persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Mode basse consommation disponible installé » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Low Power Mode Capable Installed.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Mode basse consommation disponible installé.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Low Power Mode Capable Uninstalled</source>
        <translation>Mode basse consommation disponible désinstallé</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Low Power Mode Capable Uninstalled persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Mode basse consommation disponible désinstallé » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Low Power Mode Capable Uninstalled.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Mode basse consommation disponible désinstallé.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Low Power Mode Changed To 20 Amp</source>
        <translation>Mode basse consommation passé à 20 A</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Low Power Mode Changed To 20 Amp persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Mode basse consommation passé à 20 A » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Low Power Mode Changed To 20 Amp.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Mode basse consommation passé à 20 A.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Low Power Mode Changed To 30 Amp</source>
        <translation>Mode basse consommation passé à 30 A</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Low Power Mode Changed To 30 Amp persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Mode basse consommation passé à 30 A » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Low Power Mode Changed To 30 Amp.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Mode basse consommation passé à 30 A.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Up At Swiper</source>
        <translation>Erreur du piston : blocage en montée au racleur</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Up At Swiper persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Erreur du piston : blocage en montée au racleur » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Up At Swiper.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Erreur du piston : blocage en montée au racleur.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Liquid Cleaner Lockout</source>
        <translation>Verrouillage pour nettoyant liquide</translation>
    </message>
    <message>
        <source>Auto Clean Internal Invalid Cleaner</source>
        <translation>Nettoyage automatique : nettoyant interne non valide</translation>
    </message>
    <message>
        <source>Invalid Cleaner Detected</source>
        <translation>Nettoyant non valide détecté</translation>
    </message>
    <message>
        <source>Auto Clean Under Counter Empty</source>
        <translation>Nettoyage automatique : réservoir sous le comptoir vide</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Under Counter Empty persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Nettoyage automatique : réservoir sous le comptoir vide » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Under Counter Empty.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Nettoyage automatique : réservoir sous le comptoir vide.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Under Counter Invalid</source>
        <translation>Nettoyage automatique : réservoir sous le comptoir non valide</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Under Counter Invalid persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Nettoyage automatique : réservoir sous le comptoir non valide » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Under Counter Invalid.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Nettoyage automatique : réservoir sous le comptoir non valide.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Cleaner Low</source>
        <translation>Nettoyage automatique : nettoyant bas</translation>
    </message>
    <message>
        <source>Cleaner Low - Please Refill</source>
        <translation>Nettoyant bas - Remplissez-le</translation>
    </message>
    <message>
        <source>Auto Clean Internal Cleaner Empty</source>
        <translation>Nettoyage automatique : nettoyant interne vide</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Internal Cleaner Empty persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Nettoyage automatique : nettoyant interne vide » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Internal Cleaner Empty.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Nettoyage automatique : nettoyant interne vide.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Hot Water Clean Only</source>
        <translation>Nettoyage à l'eau chaude seulement</translation>
    </message>
    <message>
        <source>Hot Water Clean Only - No Cleaner</source>
        <translation>Nettoyage à l'eau chaude seulement - Sans nettoyant</translation>
    </message>
    <message>
        <source>Auto Clean Level Sensor Error</source>
        <translation>Nettoyage automatique : erreur du capteur de niveau</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Level Sensor Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Nettoyage automatique : erreur du capteur de niveau » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Level Sensor Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Nettoyage automatique : erreur du capteur de niveau.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Detect Error</source>
        <translation>Nettoyage automatique : erreur de détection</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Detect Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Nettoyage automatique : erreur de détection » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Detect Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Nettoyage automatique : erreur de détection.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Dose</source>
        <translation>Nettoyage automatique : dosage</translation>
    </message>
    <message>
        <source>Auto Clean Refill</source>
        <translation>Nettoyage automatique : remplissage</translation>
    </message>
    <message>
        <source>Auto Clean Reclaim</source>
        <translation>Nettoyage automatique : récupération</translation>
    </message>
    <message>
        <source>Auto Clean Drain</source>
        <translation>Nettoyage automatique : vidange</translation>
    </message>
    <message>
        <source>Auto Clean Sensor Error Comm</source>
        <translation>Nettoyage automatique : erreur de communication du capteur</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Sensor Error Comm persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Nettoyage automatique : erreur de communication du capteur » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Sensor Error Comm.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Nettoyage automatique : erreur de communication du capteur.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Sensor Error Range</source>
        <translation>Nettoyage automatique : capteur hors plage</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Sensor Error Range persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Nettoyage automatique : capteur hors plage » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Sensor Error Range.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Nettoyage automatique : capteur hors plage.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Drain Blocked</source>
        <translation>Nettoyage automatique : vidange obstruée</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Drain Blocked persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Nettoyage automatique : vidange obstruée » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Drain Blocked.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Nettoyage automatique : vidange obstruée.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Pump Timeout</source>
        <translation>Nettoyage automatique : délai de la pompe dépassé</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Pump Timeout persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Nettoyage automatique : délai de la pompe dépassé » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Pump Timeout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Nettoyage automatique : délai de la pompe dépassé.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Piston Timeout</source>
        <translation>Nettoyage automatique : délai du piston dépassé</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Piston Timeout persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Nettoyage automatique : délai du piston dépassé » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Piston Timeout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Nettoyage automatique : délai du piston dépassé.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Pump Error</source>
        <translation>Nettoyage automatique : erreur de la pompe</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Pump Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Nettoyage automatique : erreur de la pompe » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Pump Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Nettoyage automatique : erreur de la pompe.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Piston Error</source>
        <translation>Nettoyage automatique : erreur du piston</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Piston Error persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Nettoyage automatique : erreur du piston » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Piston Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Nettoyage automatique : erreur du piston.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Error Lockout</source>
        <translation>Nettoyage automatique : verrouillage pour erreur</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Error Lockout persists, contact service.</source>
        <translation>1. Éteignez la machine, puis rallumez-la.
2. Si « Nettoyage automatique : verrouillage pour erreur » persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Error Lockout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Vérifiez le câblage et les connecteurs liés à : Nettoyage automatique : verrouillage pour erreur.
2. Vérifiez les diagnostics de la carte d'E/S pour ce défaut.
3. Remplacez le composant défectueux si le défaut persiste.</translation>
    </message>
    <message>
        <source>Out of Liquid Cleaner - Unable to clean</source>
        <translation>Plus de nettoyant liquide - Nettoyage impossible</translation>
    </message>
    <message>
        <source>1. Perform cleaner refill sequence or have cleaner available at next clean.  Machine cleaning will lock out until cleaner is refilled.</source>
        <translation>1. Effectuez la séquence de remplissage du nettoyant ou ayez du nettoyant au prochain nettoyage.  Le nettoyage de la machine restera bloqué jusqu&apos;au remplissage du nettoyant.</translation>
    </message>
    <message>
        <source>Liquid Cleaner Internal Container Invalid Cleaner</source>
        <translation>Nettoyant non valide dans le réservoir interne de nettoyant liquide</translation>
    </message>
    <message>
        <source>Liquid Cleaner Under Counter Container Empty</source>
        <translation>Réservoir de nettoyant liquide sous le comptoir vide</translation>
    </message>
    <message>
        <source>Liquid Cleaner Empty</source>
        <translation>Nettoyant liquide vide</translation>
    </message>
    <message>
        <source>1. Fill under counter liquid cleaner with new cleaning liquid.</source>
        <translation>1. Remplissez le nettoyant liquide sous le comptoir avec du liquide de nettoyage neuf.</translation>
    </message>
    <message>
        <source>Liquid Cleaner Under Counter Container Invalid</source>
        <translation>Réservoir de nettoyant liquide sous le comptoir non valide</translation>
    </message>
    <message>
        <source>1. Ensure proper cleaner is being used.
2. Perform cleaner refill sequence.</source>
        <translation>1. Assurez-vous d&apos;utiliser le bon nettoyant.
2. Effectuez la séquence de remplissage du nettoyant.</translation>
    </message>
    <message>
        <source>1. Switch under counter liquid cleaner with the correct cleaning liquid.</source>
        <translation>1. Remplacez le nettoyant liquide sous le comptoir par le bon liquide de nettoyage.</translation>
    </message>
    <message>
        <source>Liquid Cleaner Low</source>
        <translation>Nettoyant liquide bas</translation>
    </message>
    <message>
        <source>1. Make sure you have cleaner available for your next cleaning.
2. Perform cleaner refill sequence.</source>
        <translation>1. Assurez-vous d&apos;avoir du nettoyant pour le prochain nettoyage.
2. Effectuez la séquence de remplissage du nettoyant.</translation>
    </message>
    <message>
        <source>Liquid Cleaner Internal Container Empty</source>
        <translation>Réservoir interne de nettoyant liquide vide</translation>
    </message>
    <message>
        <source>Refill Cleaner</source>
        <translation>Remplir le nettoyant</translation>
    </message>
    <message>
        <source>1. Perform cleaner refill or have cleaner available at next clean.</source>
        <translation>1. Remplissez le nettoyant ou ayez du nettoyant au prochain nettoyage.</translation>
    </message>
    <message>
        <source>1. Perform a cleaner refill or have cleaner available at next clean.</source>
        <translation>1. Effectuez un remplissage du nettoyant ou ayez du nettoyant au prochain nettoyage.</translation>
    </message>
    <message>
        <source>No Cleaner, Hot Water Only Clean</source>
        <translation>Pas de nettoyant, nettoyage à l&apos;eau chaude seulement</translation>
    </message>
    <message>
        <source>Liquid Level Sensor Error</source>
        <translation>Erreur du capteur de niveau de liquide</translation>
    </message>
    <message>
        <source>1. Check cleaner container level sensor harness connection.
2. Check cleaner container level sensor placement.
3. If problem persists, power cycle machine or contact service.</source>
        <translation>1. Vérifiez la connexion du faisceau du capteur de niveau du réservoir de nettoyant.
2. Vérifiez la position du capteur de niveau du réservoir de nettoyant.
3. Si le problème persiste, redémarrez la machine ou appelez le service.</translation>
    </message>
    <message>
        <source>1. Check cleaner container level sensor harness connection.
2. Check cleaner container level sensor placement.</source>
        <translation>1. Vérifiez la connexion du faisceau du capteur de niveau du réservoir de nettoyant.
2. Vérifiez la position du capteur de niveau du réservoir de nettoyant.</translation>
    </message>
    <message>
        <source>Auto Clean Detection Error</source>
        <translation>Erreur de détection du nettoyage automatique</translation>
    </message>
    <message>
        <source>1. If problem persists, power cycle machine or contact service.</source>
        <translation>1. Si le problème persiste, redémarrez la machine ou appelez le service.</translation>
    </message>
    <message>
        <source>1. Check auto clean detection harness.</source>
        <translation>1. Vérifiez le faisceau de détection du nettoyage automatique.</translation>
    </message>
    <message>
        <source>Liquid Cleaning Sensor Communication Error</source>
        <translation>Erreur de communication du capteur de nettoyage liquide</translation>
    </message>
    <message>
        <source>1. Power cycle the machine to clear alarm.
2. If problem persists, contact service.</source>
        <translation>1. Redémarrez la machine pour effacer l&apos;alarme.
2. Si le problème persiste, appelez le service.</translation>
    </message>
    <message>
        <source>1. Check auto clean detection sensor and harness.</source>
        <translation>1. Vérifiez le capteur de détection du nettoyage automatique et son faisceau.</translation>
    </message>
    <message>
        <source>Liquid Cleaning Sensor Range Error</source>
        <translation>Erreur de plage du capteur de nettoyage liquide</translation>
    </message>
    <message>
        <source>Liquid Cleaning Chamber Drain Blocked</source>
        <translation>Vidange de la chambre de nettoyage liquide bloquée</translation>
    </message>
    <message>
        <source>1. Chamber drain path blocked.  Clean lower chamber drain path and piston screen.</source>
        <translation>1. Vidange de la chambre bloquée.  Nettoyez la vidange de la chambre inférieure et le tamis du piston.</translation>
    </message>
    <message>
        <source>Liquid Cleaning Water Pump Timeout</source>
        <translation>Délai dépassé de la pompe à eau au nettoyage liquide</translation>
    </message>
    <message>
        <source>1. Water pump command did not complete.</source>
        <translation>1. La commande de la pompe à eau ne s&apos;est pas terminée.</translation>
    </message>
    <message>
        <source>Liquid Cleaning Brew Piston Timeout</source>
        <translation>Délai dépassé du piston d&apos;infusion au nettoyage liquide</translation>
    </message>
    <message>
        <source>1. Brew piston command did not complete.</source>
        <translation>1. La commande du piston d&apos;infusion ne s&apos;est pas terminée.</translation>
    </message>
    <message>
        <source>Liquid Cleaning Water Pump Error</source>
        <translation>Erreur de la pompe à eau au nettoyage liquide</translation>
    </message>
    <message>
        <source>Liquid Cleaning Brew Piston Error</source>
        <translation>Erreur du piston d&apos;infusion au nettoyage liquide</translation>
    </message>
    <message>
        <source>Liquid Cleaning Error Lockout</source>
        <translation>Blocage par erreur de nettoyage liquide</translation>
    </message>
    <message>
        <source>1. Number of days with a liquid cleaning error has exceeded the limit.
Address the active liquid cleaning notice and run a new cleaning.</source>
        <translation>1. Le nombre de jours avec une erreur de nettoyage liquide a dépassé la limite.
Traitez l&apos;avis actif de nettoyage liquide et lancez un nouveau nettoyage.</translation>
    </message>
    <message>
        <source>1. Number of days with a liquid cleaning error has exceeded the limit.
Address the active liquid cleaning error and run a new cleaning.</source>
        <translation>1. Le nombre de jours avec une erreur de nettoyage liquide a dépassé la limite.
Traitez l&apos;erreur active de nettoyage liquide et lancez un nouveau nettoyage.</translation>
    </message>
    <message>
        <source>Receipt Printer Port Cannot Be Opened</source>
        <translation>Impossible d'ouvrir le port de l'imprimante de reçus</translation>
    </message>
    <message>
        <source>Receipt Printer Not Connected</source>
        <translation>Imprimante de reçus non connectée</translation>
    </message>
    <message>
        <source>Receipt Printer Not Responding</source>
        <translation>L'imprimante de reçus ne répond pas</translation>
    </message>
    <message>
        <source>Receipt Printer Cover Open</source>
        <translation>Couvercle de l'imprimante de reçus ouvert</translation>
    </message>
    <message>
        <source>Receipt Printer Feeding Paper</source>
        <translation>L'imprimante de reçus fait avancer le papier</translation>
    </message>
    <message>
        <source>Receipt Printer Out Of Paper</source>
        <translation>Imprimante de reçus sans papier</translation>
    </message>
    <message>
        <source>Receipt Printer Error</source>
        <translation>Erreur de l'imprimante de reçus</translation>
    </message>
    <message>
        <source>Receipt Printer Paper Low</source>
        <translation>Papier presque épuisé dans l'imprimante de reçus</translation>
    </message>
    <message>
        <source>1. Check that the receipt printer is plugged in and switched on.
2. Power the machine off and on again.
3. If the notice persists, contact service.</source>
        <translation>1. Vérifiez que l'imprimante de reçus est branchée et allumée.
2. Éteignez la machine, puis rallumez-la.
3. Si l'avis persiste, contactez le service technique.</translation>
    </message>
    <message>
        <source>1. Check the printer cable and the display board's printer port.
2. Check that the board carries a printer port.
3. Replace the cable or the printer if the fault persists.</source>
        <translation>1. Vérifiez le câble de l'imprimante et le port d'imprimante de la carte de l'écran.
2. Vérifiez que la carte possède un port d'imprimante.
3. Remplacez le câble ou l'imprimante si le défaut persiste.</translation>
    </message>
    <message>
        <source>1. Check that the receipt printer is switched on.
2. Switch the printer off and on again.
3. If the notice persists, contact service.</source>
        <translation>1. Vérifiez que l'imprimante de reçus est allumée.
2. Éteignez l'imprimante, puis rallumez-la.
3. Si l'avis persiste, contactez le service technique.</translation>
    </message>
    <message>
        <source>1. Check the printer cable and its serial settings (9600 baud, 8N1).
2. Switch the printer off and on again.
3. Replace the printer if the fault persists.</source>
        <translation>1. Vérifiez le câble de l'imprimante et ses réglages série (9600 bauds, 8N1).
2. Éteignez l'imprimante, puis rallumez-la.
3. Remplacez l'imprimante si le défaut persiste.</translation>
    </message>
    <message>
        <source>1. Close the receipt printer's cover.</source>
        <translation>1. Fermez le couvercle de l'imprimante de reçus.</translation>
    </message>
    <message>
        <source>1. Close the receipt printer's cover.
2. Check the cover switch if the notice persists.</source>
        <translation>1. Fermez le couvercle de l'imprimante de reçus.
2. Vérifiez le contacteur du couvercle si l'avis persiste.</translation>
    </message>
    <message>
        <source>1. Release the receipt printer's feed button.</source>
        <translation>1. Relâchez le bouton d'avance de l'imprimante de reçus.</translation>
    </message>
    <message>
        <source>1. Release the receipt printer's feed button.
2. Check the feed button if the notice persists.</source>
        <translation>1. Relâchez le bouton d'avance de l'imprimante de reçus.
2. Vérifiez le bouton d'avance si l'avis persiste.</translation>
    </message>
    <message>
        <source>1. Load a new paper roll into the receipt printer.</source>
        <translation>1. Installez un nouveau rouleau de papier dans l'imprimante de reçus.</translation>
    </message>
    <message>
        <source>1. Load a new paper roll into the receipt printer.
2. Check the paper-end sensor if the notice persists.</source>
        <translation>1. Installez un nouveau rouleau de papier dans l'imprimante de reçus.
2. Vérifiez le capteur de fin de papier si l'avis persiste.</translation>
    </message>
    <message>
        <source>1. Switch the receipt printer off and on again.
2. If the notice persists, contact service.</source>
        <translation>1. Éteignez l'imprimante de reçus, puis rallumez-la.
2. Si l'avis persiste, contactez le service technique.</translation>
    </message>
    <message>
        <source>1. Check the receipt printer for a paper jam or a cutter error.
2. Switch the printer off and on again.
3. Replace the printer if the fault persists.</source>
        <translation>1. Vérifiez si l'imprimante de reçus a un bourrage papier ou une erreur du massicot.
2. Éteignez l'imprimante, puis rallumez-la.
3. Remplacez l'imprimante si le défaut persiste.</translation>
    </message>
    <message>
        <source>1. Have a new paper roll ready for the receipt printer.</source>
        <translation>1. Préparez un nouveau rouleau de papier pour l'imprimante de reçus.</translation>
    </message>
    <message>
        <source>1. Have a new paper roll ready for the receipt printer.
2. Check the paper near-end sensor if the notice persists.</source>
        <translation>1. Préparez un nouveau rouleau de papier pour l'imprimante de reçus.
2. Vérifiez le capteur de papier presque épuisé si l'avis persiste.</translation>
    </message>
    <message>
        <source>Event Log Database Damaged</source>
        <translation>Base de données du journal des événements endommagée</translation>
    </message>
    <message>
        <source>1. A drink was refused: one of its recipe values lies outside its limits.
2. Check the recipe&apos;s settings, or load the recipes again.
3. If the notice persists, contact service.</source>
        <translation>1. Une boisson a été refusée : une des valeurs de sa recette est hors de ses limites.
2. Vérifiez les réglages de la recette ou rechargez les recettes.
3. Si l&apos;avis persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. A drink start was refused: a recipe value lies outside the library&apos;s limits (the error log names the recipe, size and value).
2. Correct the value on the recipe screens or import a corrected recipe file.
3. Check the recipe library limits file if the value looks right.</source>
        <translation>1. Le démarrage d&apos;une boisson a été refusé : une valeur de la recette est hors des limites de la bibliothèque (le journal des erreurs indique la recette, le format et la valeur).
2. Corrigez la valeur dans les écrans de recettes ou importez un fichier de recettes corrigé.
3. Vérifiez le fichier des limites de la bibliothèque de recettes si la valeur semble juste.</translation>
    </message>
    <message>
        <source>1. The drink statistics could not be read and were started anew.
2. Earlier drink counts are no longer shown.
3. Contact service to recover the kept copy.</source>
        <translation>1. Les statistiques de boissons n&apos;ont pas pu être lues et ont été recommencées.
2. Les comptes de boissons précédents ne sont plus affichés.
3. Communiquez avec le service technique pour récupérer la copie conservée.</translation>
    </message>
    <message>
        <source>1. The drink statistics database was empty or damaged at start and was kept as DrinkMetricsDatabase.sqlite.corrupt; a fresh database was started.
2. Copy the kept file off the machine for recovery.
3. Check the storage card if the notice returns.</source>
        <translation>1. La base de données des statistiques de boissons était vide ou endommagée au démarrage et a été conservée sous DrinkMetricsDatabase.sqlite.corrupt; une nouvelle base de données a été commencée.
2. Copiez le fichier conservé hors de la machine pour le récupérer.
3. Vérifiez la carte mémoire si l&apos;avis revient.</translation>
    </message>
    <message>
        <source>1. The cleaning log could not be read and was started anew.
2. Earlier cleaning records are no longer shown.
3. Contact service to recover the kept copy.</source>
        <translation>1. Le journal de nettoyage n&apos;a pas pu être lu et a été recommencé.
2. Les nettoyages précédents ne sont plus affichés.
3. Communiquez avec le service technique pour récupérer la copie conservée.</translation>
    </message>
    <message>
        <source>1. The care log database was empty or damaged at start and was kept beside it as .corrupt; a fresh log was started.
2. Copy the kept file off the machine for recovery.
3. Check the storage card if the notice returns.</source>
        <translation>1. La base de données du journal d&apos;entretien était vide ou endommagée au démarrage et a été conservée à côté sous .corrupt; un nouveau journal a été commencé.
2. Copiez le fichier conservé hors de la machine pour le récupérer.
3. Vérifiez la carte mémoire si l&apos;avis revient.</translation>
    </message>
    <message>
        <source>1. A content import from a USB stick did not finish.
2. Insert the stick and run the import again.
3. If the notice persists, contact service.</source>
        <translation>1. Une importation de contenu depuis une clé USB ne s&apos;est pas terminée.
2. Insérez la clé et relancez l&apos;importation.
3. Si l&apos;avis persiste, communiquez avec le service technique.</translation>
    </message>
    <message>
        <source>1. A USB content import was cut short (stick pulled or power lost); only part of its files were copied (the error log lists them).
2. Run the import again from a sound stick.
3. Restore the content from a backup if the screens show mixed content.</source>
        <translation>1. Une importation de contenu USB a été interrompue (clé retirée ou panne de courant); seule une partie de ses fichiers a été copiée (le journal des erreurs les énumère).
2. Relancez l&apos;importation depuis une clé en bon état.
3. Restaurez le contenu à partir d&apos;une sauvegarde si les écrans montrent un contenu mélangé.</translation>
    </message>
    <message>
        <source>1. The event log could not be read and was started anew.
2. Earlier events are no longer shown.
3. Contact service to recover the kept copy.</source>
        <translation>1. Le journal des événements n&apos;a pas pu être lu et a été recommencé.
2. Les événements précédents ne sont plus affichés.
3. Communiquez avec le service technique pour récupérer la copie conservée.</translation>
    </message>
    <message>
        <source>1. The event log database was empty or damaged at start and was kept beside it as .corrupt; a fresh log was started.
2. Copy the kept file off the machine for recovery.
3. Check the storage card if the notice returns.</source>
        <translation>1. La base de données du journal des événements était vide ou endommagée au démarrage et a été conservée à côté sous .corrupt; un nouveau journal a été commencé.
2. Copiez le fichier conservé hors de la machine pour le récupérer.
3. Vérifiez la carte mémoire si l&apos;avis revient.</translation>
    </message>
    <message>
        <source>1. The recipes could not all be read and were completed from the shipped recipes.
2. Check the recipes and correct any that changed.
3. Contact service to recover the kept copy.</source>
        <translation>1. Les recettes n&apos;ont pas toutes pu être lues et ont été complétées à partir des recettes d&apos;origine.
2. Vérifiez les recettes et corrigez celles qui ont changé.
3. Communiquez avec le service technique pour récupérer la copie conservée.</translation>
    </message>
    <message>
        <source>1. The recipe store was damaged at load and kept beside it as .corrupt; what could be read was kept and the rest filled from the defaults.
2. Compare the recipes with the kept copy or import them again.
3. Check the storage card if the notice returns.</source>
        <translation>1. Le fichier des recettes était endommagé au chargement et a été conservé à côté sous .corrupt; ce qui a pu être lu a été gardé et le reste complété par les valeurs par défaut.
2. Comparez les recettes avec la copie conservée ou importez-les de nouveau.
3. Vérifiez la carte mémoire si l&apos;avis revient.</translation>
    </message>
    <message>
        <source>1. The products could not all be read and were completed from the shipped products.
2. Check the products and correct any that changed.
3. Contact service to recover the kept copy.</source>
        <translation>1. Les produits n&apos;ont pas tous pu être lus et ont été complétés à partir des produits d&apos;origine.
2. Vérifiez les produits et corrigez ceux qui ont changé.
3. Communiquez avec le service technique pour récupérer la copie conservée.</translation>
    </message>
    <message>
        <source>1. The product store was damaged at load and kept beside it as .corrupt; what could be read was kept and the rest filled from the defaults.
2. Compare the products with the kept copy or import them again.
3. Check the storage card if the notice returns.</source>
        <translation>1. Le fichier des produits était endommagé au chargement et a été conservé à côté sous .corrupt; ce qui a pu être lu a été gardé et le reste complété par les valeurs par défaut.
2. Comparez les produits avec la copie conservée ou importez-les de nouveau.
3. Vérifiez la carte mémoire si l&apos;avis revient.</translation>
    </message>
</context>
</TS>
